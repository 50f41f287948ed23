#pragma once
#include "genetics/geneticobject.h"
#include "genetics/genotypenotation.h"

#include <QStringList>
#include <QTest>

#include <cmath>

namespace ModelTesting {

// "text:count" per entry of a category, blank separated, where count is frequency x total:
// the cells of the Punnett square of this block that show the entry.
inline QString Counts(const GeneticObject& model, int category) {
    QStringList parts;
    for (const TextEntry& entry : model.TextEntries(category))
        parts.append(entry.text + QLatin1Char(':') +
                     QString::number(entry.frequency * model.Total(category), 'g', 6));
    return parts.join(QLatin1Char(' '));
}

inline double FrequencySum(const GeneticObject& model, int category) {
    double sum = 0.0;
    for (const PartsEntry& entry : model.PartsList(category))
        sum += entry.frequency;
    return sum;
}

struct Parsed {
    bool ok = false;
    GeneticModels models;
    QString messages; // the texts of the messages, one per line
};

inline Parsed Parse(const QString& first, const QString& second, int letters = 1) {
    Parsed parsed;
    QList<EngineMessage> messages;
    parsed.ok = ParseParentGenotypes(first, second, letters, parsed.models, messages);
    QStringList texts;
    for (const EngineMessage& message : messages)
        texts.append(message.text);
    parsed.messages = texts.join(QLatin1Char('\n'));
    return parsed;
}

// One block pair must become exactly one model whose category shows `counts` and `total`;
// every category's frequencies sum to 1 and no two parts lists join to the same text.
inline void CheckCategory(const QString& first, const QString& second, int letters, int category,
                          const QString& counts, double total) {
    const Parsed parsed = Parse(first, second, letters);
    QVERIFY2(parsed.ok, qPrintable(parsed.messages));
    QCOMPARE(parsed.models.size(), 1);
    const GeneticObject& model = *parsed.models.first();
    QCOMPARE(Counts(model, category), counts);
    QVERIFY2(std::fabs(model.Total(category) - total) <= 1e-9 * total,
             qPrintable(QString::number(model.Total(category), 'g', 17)));
    for (int c = GametesFirst; c <= Phenotypes; ++c) {
        QVERIFY2(std::fabs(FrequencySum(model, c) - 1.0) < 1e-9, qPrintable(QString::number(c)));
        QCOMPARE(model.TextEntries(c).size(), model.PartsList(c).size());
    }
}

// The columns of a categories table, one row per call of CheckCategory.
inline void AddCategoryColumns() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<double>("total");
}

// CheckCategory with the current row of a categories table.
inline void CheckCategoryRow() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, letters);
    QFETCH(int, category);
    QFETCH(QString, counts);
    QFETCH(double, total);
    CheckCategory(first, second, letters, category, counts, total);
}

// The messages a cross shows (it must fail).
inline QString FailureOf(const QString& first, const QString& second, int letters = 1) {
    const Parsed parsed = Parse(first, second, letters);
    if (parsed.ok)
        return QStringLiteral("<accepted>");
    return parsed.messages;
}

// The columns of a failures table: two parents and the messages of FailureOf.
inline void AddFailureColumns() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
}

inline void CheckFailureRow() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    QCOMPARE(FailureOf(first, second), message);
}

} // namespace ModelTesting
