/*
 * Shared static helpers for the polyploid and polygene models, keeping no state: choosing a
 * block's allele pair, rows of Pascal's triangle scaled by one half, building and counting copy
 * lists, and limits that refuse an oversized block by throwing std::bad_alloc before it is built.
 */
#include "genetics/polybase.h"

#include <new>
#include <stdexcept>

Poly_Base::AllelePair Poly_Base::FindAllelePair(const QStringList& tokens) {
    if (tokens.isEmpty())
        throw std::out_of_range("FindAllelePair: no allele");
    AllelePair pair;
    const QString& firstToken = tokens.first();
    pair.dominant = firstToken;
    // Only the first token that differs from the first is used: "a", "a", "A", "B" give dominant
    // "A", recessive "a", and "B" is ignored.
    for (int i = 1; i < tokens.size(); ++i) {
        const QString& token = tokens.at(i);
        if (token != firstToken) {
            pair.hasRecessive = true;
            if (token < firstToken) {
                pair.dominant = token;
                pair.recessive = firstToken;
            } else {
                pair.recessive = token;
            }
            break;
        }
    }
    return pair;
}

QVector<double> Poly_Base::BinomialRow(int m) {
    if (m < 0)
        return QVector<double>();
    QVector<double> row;
    row.reserve(m + 1);
    // Starts from row 0, {1}; BinomialRow(2) is {0.25, 0.5, 0.25}.
    row.append(1.0);
    for (int n = 1; n <= m; ++n)
        NextBinomialRow(row);
    return row;
}

void Poly_Base::NextBinomialRow(QVector<double>& row) {
    // Row n from row n - 1 in place, right to left.
    const int n = row.size();
    // The row must not be empty. Right to left, row[i - 1] is still the old value when row[i] uses
    // it: {0.5, 0.5} becomes {0.25, 0.5, 0.25}.
    row.append(row.at(n - 1) * 0.5);
    for (int i = n - 1; i >= 1; --i)
        row[i] = (row[i] + row[i - 1]) * 0.5;
    row[0] *= 0.5;
}

QStringList Poly_Base::Copies(const QString& dominant, int dominantCount, const QString& recessive,
                              int recessiveCount) {
    QStringList parts;
    // Negative counts reserve nothing and add no copies.
    parts.reserve(qMax(0, dominantCount) + qMax(0, recessiveCount));
    for (int i = 0; i < dominantCount; ++i)
        parts.append(dominant);
    for (int i = 0; i < recessiveCount; ++i)
        parts.append(recessive);
    return parts;
}

int Poly_Base::CountOf(const QStringList& parts, const QString& text) {
    const QChar* equal = nullptr; // the storage of a part found equal to the text
    const QChar* other = nullptr; // and of one found different
    int count = 0;
    // A part whose storage pointer was last seen equal to the text counts without comparing
    // characters; only the latest equal and latest unequal storages are remembered, and any other
    // part is compared in full.
    for (const QString& part : parts) {
        const QChar* storage = part.constData();
        if (storage == equal) {
            ++count;
        } else if (storage != other) {
            if (part == text) {
                equal = storage;
                ++count;
            } else {
                other = storage;
            }
        }
    }
    return count;
}

void Poly_Base::SpendListCost(double& used, double cost) {
    used += cost;
    // Written as !(x <= limit), so a NaN sum throws as well.
    if (!(used <= MaxListCost))
        throw std::bad_alloc();
}

void Poly_Base::CheckSteps(double steps) {
    if (!(steps <= MaxSteps))
        throw std::bad_alloc();
}
