// Hostile parent texts and traits files through the engine and the `punnett` tool: each
// gives the program's own message or a correct result, and nothing crashes.
#include "cli/cli.h"
#include "tests/hardening/hostilecases.h"
#include "genetics/punnettcalculation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// Gathers what a case expects to see from the engine, in the form compared with each case's
// `shown`: every engine message passed through `Hostile::cut`. The print refusal is added only
// when preparing succeeded and the result is too large to list, because an unprepared calculation
// has no result to refuse.
QStringList shownBy(const PunnettCalculation& calculation, bool prepared) {
    QStringList shown;
    for (const EngineMessage& m : calculation.messages())
        shown << Hostile::cut(m.title, m.text);
    if (prepared && calculation.tooManyToList()) {
        const EngineMessage refusal = PunnettCalculation::printRefusal();
        shown << Hostile::cut(refusal.title, refusal.text);
    }
    return shown;
}

// The tool writes each message as one "TITLE: TEXT" line.
QStringList shownLines(const QString& err) {
    QStringList shown;
    // SkipEmptyParts drops the empty piece after the last newline, so an empty error stream gives
    // an empty list and matches a case that expects no messages.
    for (const QString& line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line without ": " gives -1 here. Then left(-1) is the whole line and mid(1) drops its
        // first character, so such a line is cut into a pair that no real "TITLE: TEXT" line
        // gives.
        const int colon = line.indexOf(QStringLiteral(": "));
        shown << Hostile::cut(line.left(colon), line.mid(colon + 2));
    }
    return shown;
}

// Indexed by a case's result type, 1 to 4, as the tool's --type word. Index 0 has no type and
// stays empty, so a case's type must stay within 0..4.
const char* const typeNames[] = {"", "gametes1", "gametes2", "genotypes", "phenotypes"};

} // namespace

// The _data slots fill QTest's rows, and each matching test slot runs once per row.
class TestHostileInput : public QObject {
    Q_OBJECT
private slots:
    void parentTexts_data();
    void parentTexts();
    // Reuses the engine test's rows, so every hostile case runs both through PunnettCalculation
    // directly and through the command-line tool.
    void parentTextsInTheTool_data() { parentTexts_data(); }
    void parentTextsInTheTool();
    void largeBlocksJustInsideTheLimits();
    void traitsFiles_data();
    void traitsFiles();
};

// A row carries only the case's index; the test slot fetches the case again from Hostile::cases()
// by that index and names the row after the case.
void TestHostileInput::parentTexts_data() {
    QTest::addColumn<int>("index");
    const QVector<Hostile::Case> cases = Hostile::cases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

void TestHostileInput::parentTexts() {
    QFETCH(int, index);
    const Hostile::Case c = Hostile::cases().at(index);
    PunnettInputs inputs;
    inputs.firstParent = c.first;
    inputs.secondParent = c.second;
    inputs.lettersPerAllele = c.letters;
    inputs.resultType = c.type;
    PunnettCalculation calculation;
    // prepare reports whether there is a result at all. Its messages are compared in either case.
    const bool prepared = calculation.prepare(inputs);
    QCOMPARE(shownBy(calculation, prepared), c.shown);
    // Without a result only the messages matter; totals and rows are not defined.
    if (!prepared)
        return;
    QCOMPARE(calculation.totalText(), c.total);
    QCOMPARE(calculation.uniqueText(), c.unique);
    // When the rows may be listed, the first page has min(unique, RowsPerPage) rows: with 3 unique
    // results it has 3.
    if (!calculation.tooManyToList()) {
        const QVector<PunnettRow> rows = calculation.rows(0, PunnettCalculation::RowsPerPage, false);
        QCOMPARE(quint64(rows.size()), qMin<quint64>(calculation.uniqueCount(), PunnettCalculation::RowsPerPage));
        double sum = 0.0;
        // Walks every page, RowsPerPage rows at a time, and adds up all probabilities. The whole
        // result must sum to 1 within 1e-9.
        for (quint64 i = 0; i < calculation.uniqueCount(); i += PunnettCalculation::RowsPerPage)
            for (const PunnettRow& row : calculation.rows(i, PunnettCalculation::RowsPerPage, false))
                sum += row.probability;
        // On failure the sum is shown with 17 significant digits, so even a tiny drift is visible.
        QVERIFY2(qAbs(sum - 1.0) < 1e-9, qPrintable(QString::number(sum, 'g', 17)));
    }
}

void TestHostileInput::parentTextsInTheTool() {
    QFETCH(int, index);
    const Hostile::Case c = Hostile::cases().at(index);
    // The tool is given the same inputs as the engine: both parents, the result type by name and
    // the letters per allele.
    QStringList arguments{"cross", c.first, c.second, "--type", typeNames[c.type], "--letters",
                          QString::number(c.letters)};
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    // The tool writes into strings, not to the console, so its output and its messages can be
    // compared.
    const int status = Cli::run(arguments, outStream, errStream);
    // Flushed before reading, so that `out` and `err` hold everything the tool wrote.
    outStream.flush();
    errStream.flush();
    QStringList shown = c.shown;
    if (shown == QStringList{Hostile::printRefusal}) // the tool prints nothing, so saves nothing either
        shown << Hostile::cut(PunnettCalculation::saveRefusal().title, PunnettCalculation::saveRefusal().text);
    QCOMPARE(shownLines(err), shown);
    // The tool's exit status is 0 exactly when the case expects no messages, and 1 otherwise.
    QCOMPARE(status, c.shown.isEmpty() ? 0 : 1);
    if (c.shown.isEmpty()) {
        // The figure is matched as a whole line between newlines, so "Total: 4" cannot match
        // inside "Total: 40".
        QVERIFY(out.contains(QStringLiteral("\nTotal: ") + c.total + QLatin1Char('\n')));
        QVERIFY(out.contains(QStringLiteral("\nUnique: ") + c.unique + QLatin1Char('\n')));
    }
}

// Blocks just inside the limits of the polyploid and polygene models still give their whole,
// correct result.
void TestHostileInput::largeBlocksJustInsideTheLimits() {
    PunnettCalculation calculation;
    PunnettInputs inputs;
    // 60 copies of A and 60 of a, no gamete size: every pair of counts is a gamete.
    inputs.firstParent = QLatin1Char('&') + QString(60, QLatin1Char('A')) + QString(60, QLatin1Char('a')) + '&';
    // Type 1 asks for the gametes of the first parent.
    inputs.resultType = 1;
    QVERIFY(calculation.prepare(inputs));
    // A gamete holds 0 to 60 A and 0 to 60 a, which gives 61 × 61 = 3721 classes.
    QCOMPARE(calculation.uniqueCount(), quint64(61 * 61));
    QCOMPARE(calculation.totalText(), QStringLiteral("1.32923e+36")); // 2^120
    // The same calculation is prepared again; the checks read only the latest result.
    inputs.resultType = 3;
    QVERIFY(calculation.prepare(inputs));
    // Genotypes of the parent crossed with itself hold 0 to 120 of each letter, which gives 121 ×
    // 121 = 14641 classes.
    QCOMPARE(calculation.uniqueCount(), quint64(121 * 121));

    // 1000 heterozygous polygenes.
    inputs.firstParent = QString(QStringLiteral("Aa")).repeated(1000);
    inputs.resultType = 3;
    QVERIFY(calculation.prepare(inputs));
    // 2000 alleles give genotypes with 0 to 2000 capitals, which is 2001 classes, ordered so that
    // class 1000 has 1000 of each letter.
    QCOMPARE(calculation.uniqueCount(), quint64(2001));
    const QVector<PunnettRow> rows = calculation.rows(1000, 1, false); // the middle class
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).text, QString(1000, QLatin1Char('A')) + QString(1000, QLatin1Char('a')));
    QVERIFY(qAbs(rows.at(0).probability - 0.01783901) < 1e-7); // C(2000, 1000) / 2^2000
    inputs.resultType = 4;
    QVERIFY(calculation.prepare(inputs));
    // The phenotypes of the same 1000 genes make 1001 classes.
    QCOMPARE(calculation.uniqueCount(), quint64(1001));
}

// Each row is the bytes of a traits file, the parent crossed with itself, the messages the tool
// must give, and a piece of text its output must contain (empty: nothing is checked).
void TestHostileInput::traitsFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("firstParent");
    QTest::addColumn<QStringList>("shown"); // the tool's messages
    QTest::addColumn<QString>("firstResult");

    QByteArray binary;
    // 64 KiB of fixed bytes from an arithmetic formula, the same on every run.
    for (int i = 0; i < 65536; ++i)
        binary.append(char((i * 7919) >> 3));
    QTest::newRow("binary") << binary << "Aa" << QStringList{Hostile::initRefusal} << QString();

    // About 1 MB of rules on a single line with no line end.
    QByteArray noLineEnds = QByteArray("A:round a:wrinkled ").repeated(50000);
    QTest::newRow("no line ends, 1 MB") << noLineEnds << "Aa" << QStringList() << "\nround a 3 (75%)\nunknown 1";

    QByteArray rules;
    for (int i = 0; i < 100000; ++i)
        rules += "<G" + QByteArray::number(i) + ">:trait " + QByteArray::number(i) + "\n";
    rules += "A:dominant\na:recessive\n";
    QTest::newRow("100000 rules") << rules << "Aa" << QStringList() << "\nrecessive 1 (25%)\ndominant 3 (75%)\n";

    QTest::newRow("invalid UTF-8") << QByteArray("A:\xff\xfe round\na:\xc3(wrinkled\n") << "Aa"
                                   << QStringList() << QString::fromUtf8("\n\xef\xbf\xbd\xef\xbf\xbd round 3 (75%)\n");
    QTest::newRow("only braces") << QByteArray("{\n}\n{\n") << "Aa" << QStringList{Hostile::initRefusal}
                                 << QString();
    QTest::newRow("empty") << QByteArray() << "Aa" << QStringList{Hostile::initRefusal} << QString();
}

void TestHostileInput::traitsFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, firstParent);
    QFETCH(QStringList, shown);
    QFETCH(QString, firstResult);
    // QTemporaryDir removes the folder and the file when it goes out of scope at the end of the
    // test.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traits.txt"));
    QFile file(path);
    // The file must be written before the tool can read it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closed so that all bytes reach the disk before the tool opens the path.
    file.close();

    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    // One parent only: the cross is Aa with itself, with results as trait phenotypes from the
    // file.
    const int status = Cli::run({"cross", firstParent, "--type", "traits", "--traits", path}, outStream, errStream);
    outStream.flush();
    errStream.flush();
    QCOMPARE(shownLines(err), shown);
    QCOMPARE(status, shown.isEmpty() ? 0 : 1);
    // An empty expected text skips the output check. On failure the first 400 characters of the
    // output are shown.
    if (!firstResult.isEmpty())
        QVERIFY2(out.contains(firstResult), qPrintable(out.left(400)));
}

// A core application without a GUI is enough, since only the engine and the tool are run.
QTEST_GUILESS_MAIN(TestHostileInput)
#include "test_hostileinput.moc"
