/*
 * Turns typed, pasted or file text into observed counts, either named by class or listed in a
 * table's order. Each parser builds its result in a local vector and copies it out only after
 * every entry has read, so on failure the caller's vector keeps its old contents and `problem`
 * describes the first entry that failed. Entry cuts one piece at a separator position and hands
 * the count text to ParseCount. ReadPastedCounts chooses named or positional reading by whether
 * the text holds a tab, and ParseObservedOption reads a file only within a size limit.
 */
#include "genetics/observedcounts.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace GoodnessOfFit {

namespace {

// 16 MiB, checked against both the file's reported size and the bytes actually read.
constexpr qint64 LargestFile = 16 * 1024 * 1024;

QStringList NonBlankLines(const QString& text) {
    // "\r\n" is tried before "\r", so a CRLF end gives one break rather than two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString& line : text.split(lineEnd))
        if (!line.trimmed().isEmpty())
            lines.append(line);
    return lines;
}

// A class and its count cut at `at`.
bool Entry(const QString& text, int at, ProblemKind malformed, NamedCount& entry, Problem& problem) {
    // A negative `at` is lastIndexOf's -1, no separator found; the problem quotes the trimmed
    // entry.
    if (at < 0) {
        problem = {malformed, text.trimmed(), {}};
        return false;
    }
    entry.name = text.left(at).trimmed();
    // The count is everything after the cut, so "a=b=3" gives class "a=b" and count "3".
    return ParseCount(text.mid(at + 1), entry.count, problem);
}

} // namespace

bool ParseCountList(const QString& text, QVector<NamedCount>& counts, Problem& problem) {
    QVector<NamedCount> parsed;
    for (const QString& part : text.split(QLatin1Char(','))) {
        // A trailing comma or ",," gives blank parts, which are skipped rather than refused.
        if (part.trimmed().isEmpty())
            continue;
        NamedCount entry;
        if (!Entry(part, part.lastIndexOf(QLatin1Char('=')), ProblemKind::MalformedEntry, entry, problem))
            return false;
        parsed.append(entry);
    }
    counts = parsed;
    return true;
}

bool ParseCountLines(const QString& text, QVector<NamedCount>& counts, Problem& problem) {
    QVector<NamedCount> parsed;
    for (const QString& line : NonBlankLines(text)) {
        // A tab wins over a comma: "A,B<TAB>5" is class "A,B" with count 5, and without a tab
        // "A,B,5" cuts at the last comma the same way.
        int at = line.lastIndexOf(QLatin1Char('\t'));
        if (at < 0)
            at = line.lastIndexOf(QLatin1Char(','));
        NamedCount entry;
        if (!Entry(line, at, ProblemKind::MalformedLine, entry, problem))
            return false;
        parsed.append(entry);
    }
    counts = parsed;
    return true;
}

bool ParseCountColumn(const QString& text, QVector<qint64>& counts, Problem& problem) {
    QVector<qint64> parsed;
    for (const QString& line : NonBlankLines(text)) {
        qint64 count = 0;
        if (!ParseCount(line, count, problem))
            return false;
        parsed.append(count);
    }
    counts = parsed;
    return true;
}

bool NamesClasses(const QString& text) {
    return text.contains(QLatin1Char('\t'));
}

bool ReadPastedCounts(const QString& text, const QVector<ExpectedClass>& classes, QVector<qint64>& observed,
                      Problem& problem) {
    if (NamesClasses(text)) {
        QVector<NamedCount> named;
        return ParseCountLines(text, named, problem) && MatchCounts(classes, named, observed, problem);
    }
    QVector<qint64> counts;
    if (!ParseCountColumn(text, counts, problem))
        return false;
    // For example, three counts pasted for four classes fails with "3" and "4" in the problem.
    if (counts.size() != classes.size()) {
        problem = {ProblemKind::CountsForClasses, QString::number(counts.size()), QString::number(classes.size())};
        return false;
    }
    observed = counts;
    return true;
}

bool ParseObservedOption(const QString& value, QVector<NamedCount>& counts, Problem& problem) {
    if (!value.startsWith(QLatin1Char('@')))
        return ParseCountList(value, counts, problem);
    const QString path = value.mid(1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = {ProblemKind::UnreadableFile, path, file.errorString()};
        return false;
    }
    if (file.size() > LargestFile) {
        problem = {ProblemKind::UnreadableFile, path, QStringLiteral("(larger than 16 MB)")};
        return false;
    }
    // One byte more than the limit is asked for, so content that grew past it after the size check
    // is still noticed.
    const QByteArray content = file.read(LargestFile + 1);
    if (file.error() != QFileDevice::NoError || content.size() > LargestFile) {
        problem = {ProblemKind::UnreadableFile, path, file.errorString()};
        return false;
    }
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF))) // a byte-order mark some editors write
        text.remove(0, 1);
    return ParseCountLines(text, counts, problem);
}

} // namespace GoodnessOfFit
