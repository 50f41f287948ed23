/*
 * Tests for reading traits files, building trait tables from rule lines, matching rules against a
 * result's parts lists, naming results, filling trait phenotypes from a walk over combined
 * results, and turning a phenotype's genotypes into shown and saved rows. The helpers in the
 * anonymous namespace build inputs from short texts: P gives parts lists, Rule gives one rule, and
 * Table gives a whole table. Describe and DescribeNames turn built tables back into text so one
 * QCOMPARE checks a whole table. Data-driven slots read their columns through Fetched, so a column
 * can be used inside an expression without a QFETCH variable.
 */
#include "tests/traits/referencenaming.h"
#include "tests/traits/traitcross.h"
#include "genetics/resultwriter.h"
#include "genetics/traitnaming.h"
#include "genetics/traitphenotypes.h"
#include "genetics/traitsfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <new>
#include <stdexcept>

using namespace Traits;

namespace {

// A data column read inside an expression.
template <typename T> T Fetched(const char* column) {
    // QTest::qData looks up the column by name and type id in the current data row. T must be the
    // type the column was added with, because the returned pointer is cast straight to T.
    return *static_cast<T*>(QTest::qData(column, qMetaTypeId<T>()));
}

// "A a|B b" -> [[A, a], [B, b]]; an empty text gives no parts lists.
GeneParts P(const QString& text) {
    // Each '|'-separated piece becomes one parts list, and tokens are split on blanks with empty
    // pieces skipped, so "A  a|B" gives [[A, a], [B]]. The early return matters: splitting ""
    // would give one empty parts list rather than none, and "no parts lists" rows test the case of
    // none.
    GeneParts parts;
    if (text.isEmpty())
        return parts;
    for (const QString& gene : text.split(QLatin1Char('|')))
        parts.append(gene.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    return parts;
}

// Counts each token, so "A A" gives A=2 and "A a" gives A=1 a=1. Blank or empty allele text gives
// a rule with no counts. The trait is stored as given, including a leading "!".
TraitRule Rule(const QString& alleles, const QString& trait) {
    TraitRule rule;
    for (const QString& a : alleles.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        rule.alleleCounts[a] += 1.0;
    rule.trait = trait;
    return rule;
}

// A trait table written as rule lines: "A:yellow;a:green|B:round" (groups split by '|').
TraitTable Table(const QString& text) {
    // Lines are split at the first colon only. Unlike BuildTraitTable, this keeps no names per
    // group and gives no meaning to empty lines, so every group written here must hold at least
    // one rule.
    TraitTable table;
    for (const QString& group : text.split(QLatin1Char('|'))) {
        TraitGroup rules;
        for (const QString& line : group.split(QLatin1Char(';'))) {
            const int colon = line.indexOf(QLatin1Char(':'));
            rules.append(Rule(line.left(colon), line.mid(colon + 1)));
        }
        table.append(rules);
    }
    return table;
}

// "A=1 a=1>yellow; A=2>x | ..." for comparing built tables.
QString Describe(const TraitTable& table) {
    // Allele counts come out in the map's iteration order, which the expected texts show sorted:
    // "<+> <*>" reads back as "<*>=1 <+>=1". A rule without alleles reads as ">5".
    QStringList groups;
    for (const TraitGroup& group : table) {
        QStringList rules;
        for (const TraitRule& rule : group) {
            QStringList counts;
            for (auto it = rule.alleleCounts.cbegin(); it != rule.alleleCounts.cend(); ++it)
                counts.append(it.key() + QLatin1Char('=') + QString::number(it.value()));
            rules.append(counts.join(QLatin1Char(' ')) + QLatin1Char('>') + rule.trait);
        }
        groups.append(rules.join(QStringLiteral("; ")));
    }
    return groups.join(QStringLiteral(" | "));
}

// Names of one group are joined by ',' and groups by '|', the form the "names" column of
// buildsTraitTable_data is written in.
QString DescribeNames(const QList<QStringList>& names) {
    QStringList groups;
    for (const QStringList& n : names)
        groups.append(n.join(QLatin1Char(',')));
    return groups.join(QLatin1Char('|'));
}

// Reads the VmRSS figure in KiB from /proc/self/status: mid(6) skips "VmRSS:", and the first
// blank-separated field is the number. It returns -1 when the file cannot be opened or holds no
// such line, and largeCrossStaysSmall then skips its memory check.
qint64 ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

class TestTraits : public QObject {
    Q_OBJECT
private slots:
    // Reading traits files: sections, errors, folders and binary input.
    void readsSections_data();
    void readsSections();
    void unreadableFileReportsItsError();
    void traitsFolderFollowsLanguage();
    void binaryFileGivesTheDataMessage();

    // Building the trait table from rule lines, and rows and the wild-type trait read from raw
    // lines.
    void buildsTraitTable_data();
    void buildsTraitTable();
    void lineWithoutColonFails_data();
    void lineWithoutColonFails();
    void traitsTableRowsAndWildType();

    // The genes-combinations section: genotypes offered per gene and parents put together from
    // them.
    void offeredGenotypes_data();
    void offeredGenotypes();
    void genesCombinationsAndParent();

    // Matching single rules, summing numeric traits and naming whole results.
    void ruleMatches_data();
    void ruleMatches();
    void numericTraitValue_data();
    void numericTraitValue();
    void traitNamesOf_data();
    void traitNamesOf();

    // Filling trait phenotypes from a source of combined results, with failures and a memory
    // bound.
    void fillsTraitPhenotypesFromTheHighestIndex();
    void fillFailuresAreReported_data();
    void fillFailuresAreReported();
    void largeCrossStaysSmall();

    // What the find query keeps and how genotype rows show their shares.
    void traitFindQuery_data();
    void traitFindQuery();
    void genotypeRows();
    void simulatedGenotypeRows_data();
    void simulatedGenotypeRows();
};

// Each row holds raw file bytes and the trait lines and combination lines expected after reading.
// Lines between a lone "{" and "}" go to combinationLines, and every other line goes to
// traitLines; the brace lines themselves appear in neither list.
void TestTraits::readsSections_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("traitLines");
    QTest::addColumn<QStringList>("combinationLines");

    // Empty lines stay in traitLines because they separate gene groups when the table is built
    // later.
    QTest::newRow("traits only, empty lines kept")
        << QByteArray("A A:yellow\n\na a:green\n") << QStringList{"A A:yellow", "", "a a:green"}
        << QStringList{};
    // Reading goes back to trait lines after "}", so "a:green" joins "A:yellow" in one list
    // despite the block between them.
    QTest::newRow("braces collect the combinations")
        << QByteArray("A:yellow\n{\nColor:A a\n!Blood:<IA><IA> <IA><i>\n}\na:green\n")
        << QStringList{"A:yellow", "a:green"} << QStringList{"Color:A a", "!Blood:<IA><IA> <IA><i>"};
    QTest::newRow("several brace pairs in file order")
        << QByteArray("{\nOne:A a\n}\nA:x\n{\nTwo:B b\n}") << QStringList{"A:x"}
        << QStringList{"One:A a", "Two:B b"};
    // The CR of each line end is removed. The final line end does not add an empty line, so only
    // the blank line inside the file remains as "".
    QTest::newRow("CR LF line ends") << QByteArray("A:yellow\r\n\r\n{\r\nColor:A a\r\n}\r\n")
                                     << QStringList{"A:yellow", ""} << QStringList{"Color:A a"};
    QTest::newRow("no line end at all") << QByteArray("A:yellow") << QStringList{"A:yellow"} << QStringList{};
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                           "A:yellow\n")
                                             << QStringList{"A:yellow"} << QStringList{};
    // Only a line that is exactly "{" opens the section; "{ " stays as an ordinary trait line,
    // trailing blank included.
    QTest::newRow("brace with a blank is an ordinary line")
        << QByteArray("{ \nA:x\n") << QStringList{"{ ", "A:x"} << QStringList{};
    // Without a closing "}", every line after "{" is taken as a combination line.
    QTest::newRow("unclosed brace takes the rest")
        << QByteArray("A:x\n{\nColor:A a\n") << QStringList{"A:x"} << QStringList{"Color:A a"};
    QTest::newRow("UTF-8 names") << QByteArray("Y:\xD0\xB6\xD1\x91\xD0\xBB\xD1\x82\xD1\x8B\xD0\xB5\n")
                                 << QStringList{QString::fromUtf8("Y:жёлтые")} << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
    // The expected text is decoded by QString::fromUtf8 from the same bytes, so reading must
    // decode the same way.
    QTest::newRow("invalid UTF-8 replaced")
        << QByteArray("A\xC3\x28:x\n") << QStringList{QString::fromUtf8("A\xC3\x28:x")} << QStringList{};
}

// The file name holds a second dot so the base-name check shows that everything from the first dot
// is cut: "Some traits.v1.txt" gives "Some traits". A successful read also leaves the message text
// empty.
void TestTraits::readsSections() {
    QFETCH(QByteArray, data);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Some traits.v1.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();

    TraitsFileContent content;
    EngineMessage message;
    QVERIFY(ReadTraitsFile(path, content, message));
    QCOMPARE(content.traitLines, Fetched<QStringList>("traitLines"));
    QCOMPARE(content.combinationLines, Fetched<QStringList>("combinationLines"));
    QVERIFY(message.text.isEmpty());
    QCOMPARE(TraitsFileBaseName(path), QStringLiteral("Some traits"));
}

// Content is prefilled so the test shows that a failed read leaves earlier trait lines untouched.
void TestTraits::unreadableFileReportsItsError() {
    TraitsFileContent content;
    content.traitLines = QStringList{"A:kept"};
    EngineMessage message;
    const QString path = QStringLiteral("/nonexistent/folder/peas.txt");
    QVERIFY(!ReadTraitsFile(path, content, message));
    QCOMPARE(message.title, QStringLiteral("Punnett Squre Calculator"));
    QVERIFY2(message.text.startsWith(QStringLiteral("Cannot read file: ") + path + QLatin1Char(' ')),
             qPrintable(message.text));
    // The text must run past the prefix, the path and the blank, so some reason follows the path.
    QVERIFY(message.text.size() > QStringLiteral("Cannot read file: ").size() + path.size() + 1);
    QCOMPARE(content.traitLines, QStringList{"A:kept"});
}

// Each of the 64 rounds writes (b*37 + round) & 0xFF for b = 0..255. Since 37 is odd, every round
// holds all 256 byte values once.
void TestTraits::binaryFileGivesTheDataMessage() {
    QByteArray data;
    for (int round = 0; round < 64; ++round) {
        for (int b = 0; b < 256; ++b)
            data.append(char((b * 37 + round) & 0xFF));
    }
    // The explicit size 4 keeps the NUL bytes; the const char* constructor without a size would
    // stop at the first NUL.
    data.prepend(QByteArray("\x00\x01\x02\n", 4));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("binary.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();

    TraitsFileContent content;
    EngineMessage message;
    QVERIFY(ReadTraitsFile(path, content, message));
    QVERIFY(!content.traitLines.isEmpty());
    // GenesCombinationsOf and TraitsTableRows are called with their results ignored, only to show
    // that they return on such lines. BuildTraitTable must then refuse them with the data message.
    GenesCombinationsOf(content.combinationLines);
    TraitsTableRows(content.traitLines);
    TraitTable table;
    QList<QStringList> names;
    QVERIFY(!BuildTraitTable(content.traitLines, table, names, &message));
    QCOMPARE(message.text, QStringLiteral("Cannot initialize! Data is wrong!"));
}

// Any language other than en_US gets its own subfolder named by the locale; en_US reads the base
// "Traits files" folder.
void TestTraits::traitsFolderFollowsLanguage() {
    QCOMPARE(TraitsFolder(QStringLiteral("/opt/v"), QStringLiteral("ru_RU")),
             QStringLiteral("/opt/v/Traits files/ru_RU"));
    QCOMPARE(TraitsFolder(QStringLiteral("/opt/v"), QStringLiteral("en_US")),
             QStringLiteral("/opt/v/Traits files"));
}

void TestTraits::buildsTraitTable_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("names");

    // A blank line ends a group. Names per group keep the first appearance of each name, so the
    // two "yellow" rules give "yellow,green".
    QTest::newRow("two groups") << QStringList{"A A:yellow", "A a:yellow", "a a:green", "",
                                               "<IA> <IA>:type A"}
                                << "A=2>yellow; A=1 a=1>yellow; a=2>green | <IA>=2>type A"
                                << "yellow,green|type A";
    // "A:" has no trait, so its A is held and added to the next rule, which becomes A=1 a=1 under
    // "yellow".
    QTest::newRow("empty trait adds its tokens to the next rule")
        << QStringList{"A:", "a:yellow"} << "A=1 a=1>yellow"
        << "yellow";
    // Held tokens with no later rule to carry them are dropped, leaving only A=1>yellow.
    QTest::newRow("pending tokens at the end are dropped") << QStringList{"A:yellow", "a:"} << "A=1>yellow"
                                                           << "yellow";
    // Runs of blanks inside allele text count as one separator, so "A  A " gives A=2. Leading,
    // repeated and trailing empty lines make no empty groups: the result is two groups, not four.
    QTest::newRow("blank runs, surrounding and repeated empty lines")
        << QStringList{"", "A  A :x", "", "", "B:y", ""} << "A=2>x | B=1>y"
        << "x|y";
    // Only the text between the first and second colon is the trait.
    QTest::newRow("text after a second colon ignored") << QStringList{"A:yellow:comment"} << "A=1>yellow"
                                                       << "yellow";
    QTest::newRow("wild type and wildcards are ordinary tokens")
        << QStringList{"*:10", "+:wild", "<+> <*>:w"} << "*=1>10; +=1>wild; <*>=1 <+>=1>w"
        << "10,wild,w";
    QTest::newRow("rule without alleles") << QStringList{":5"} << ">5"
                                          << "5";
}

// The table and names start with stale content so the comparison shows that BuildTraitTable
// replaces them rather than appending.
void TestTraits::buildsTraitTable() {
    QFETCH(QStringList, lines);
    TraitTable table{TraitGroup{Rule("old", "stale")}};
    QList<QStringList> names{QStringList{"stale"}};
    EngineMessage message;
    QVERIFY(BuildTraitTable(lines, table, names, &message));
    QCOMPARE(Describe(table), Fetched<QString>("table"));
    QCOMPARE(DescribeNames(names), Fetched<QString>("names"));
    QVERIFY(message.text.isEmpty());
}

void TestTraits::lineWithoutColonFails_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("builtBefore");
    // With no lines, building fails and the table stays empty.
    QTest::newRow("no lines") << QStringList{} << QString();
    // The group finished before the colon-less line stays built, so a failure can leave a partly
    // filled table.
    QTest::newRow("bad line after a group") << QStringList{"A:x", "", "B b y"} << "A=1>x";
    QTest::newRow("binary garbage") << QStringList{QString::fromUtf8("\xEF\xBF\xBD\x01"), "A:x"} << QString();
}

void TestTraits::lineWithoutColonFails() {
    QFETCH(QStringList, lines);
    TraitTable table;
    QList<QStringList> names;
    EngineMessage message;
    QVERIFY(!BuildTraitTable(lines, table, names, &message));
    QCOMPARE(message.title, QStringLiteral("Punnett Square Calculator"));
    QCOMPARE(message.text, QStringLiteral("Cannot initialize! Data is wrong!"));
    QCOMPARE(Describe(table), Fetched<QString>("builtBefore"));
}

// TraitsTableRows gives one row per line, including empty and colon-less lines. A colon-less line
// puts its whole text in gene and leaves the trait empty.
void TestTraits::traitsTableRowsAndWildType() {
    const QStringList lines{"A A:yellow", "", "no colon", "+:wild", "<+>:other", "w:"};
    const QList<TraitsTableRow> rows = TraitsTableRows(lines);
    QCOMPARE(rows.size(), lines.size());
    QCOMPARE(rows[0].gene, QStringLiteral("A A"));
    QCOMPARE(rows[0].trait, QStringLiteral("yellow"));
    QVERIFY(rows[1].gene.isEmpty() && rows[1].trait.isEmpty());
    QCOMPARE(rows[2].gene, QStringLiteral("no colon"));
    QVERIFY(rows[2].trait.isEmpty());
    // The wild-type trait comes from the first line whose allele text is exactly "+" or "<+>", so
    // "+:wild" wins over the later "<+>:other". "+ :spaced" does not count because of its blank.
    QCOMPARE(WildTypeTraitOf(lines), QStringLiteral("wild"));
    QCOMPARE(WildTypeTraitOf(QStringList{"<+>:normal", "+:wild"}), QStringLiteral("normal"));
    QCOMPARE(WildTypeTraitOf(QStringList{"+ :spaced", "A:x"}), QString());
    // A "+" line without a trait leaves the wild type to the next "+" line.
    QCOMPARE(WildTypeTraitOf(QStringList{"a:aristaless", "", "+:", "+:wild"}), QStringLiteral("wild"));
}

void TestTraits::offeredGenotypes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tokens");
    QTest::addColumn<QStringList>("genotypes");
    // A plain name offers every unordered pair of its tokens, ordered by the second allele and
    // then the first. For "B1 B2 b" that gives B1B1; B1B2, B2B2; B1b, B2b, bb.
    QTest::newRow("two alleles") << "Color"
                                 << "A a" << QStringList{"AA", "Aa", "aa"};
    QTest::newRow("three alleles") << "B"
                                   << "B1 B2 b" << QStringList{"B1B1", "B1B2", "B2B2", "B1b", "B2b", "bb"};
    // A name starting with "!" takes its blank-separated tokens as ready genotypes, unpaired.
    QTest::newRow("ready list") << "!Color"
                                << "AA aa" << QStringList{"AA", "aa"};
    QTest::newRow("nothing after the colon") << "Color"
                                             << "" << QStringList{"::"};
    QTest::newRow("linked ready list") << "!X"
                                       << "X(W)X(w) X(w)Y(-)" << QStringList{"X(W)X(w)", "X(w)Y(-)"};
}

void TestTraits::offeredGenotypes() {
    QCOMPARE(OfferedGenotypes(Fetched<QString>("name"), Fetched<QString>("tokens")),
             Fetched<QStringList>("genotypes"));
}

// The empty line gives no gene, the colon-less "B b" gives a gene with an empty name, and "Shape:"
// gives the single "::" genotype. That makes four genes from five lines.
void TestTraits::genesCombinationsAndParent() {
    const QList<GeneCombination> genes =
        GenesCombinationsOf(QStringList{"Color:A a", "", "B b", "!Blood:<IA><IA> <IA><i>", "Shape:"});
    QCOMPARE(genes.size(), 4);
    QCOMPARE(genes[0].name, QStringLiteral("Color"));
    QCOMPARE(genes[0].genotypes, (QStringList{"AA", "Aa", "aa"}));
    QCOMPARE(genes[1].name, QString());
    QCOMPARE(genes[1].genotypes, (QStringList{"BB", "Bb", "bb"}));
    QCOMPARE(genes[2].name, QStringLiteral("!Blood"));
    QCOMPARE(genes[2].genotypes, (QStringList{"<IA><IA>", "<IA><i>"}));
    QCOMPARE(genes[3].genotypes, QStringList{"::"});
    // ToParentGenotype joins the chosen genotypes in order, with no separator.
    QCOMPARE(ToParentGenotype(QStringList{"AA", "Bb"}), QStringLiteral("AABb"));
}

// The columns are the parts text in P's form, the rule's alleles, whether the rule lies in the
// last group, whether a name was already given, and the expected match.
void TestTraits::ruleMatches_data() {
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QString>("alleles");
    QTest::addColumn<bool>("last");
    QTest::addColumn<bool>("foundBefore");
    QTest::addColumn<bool>("matches");

    QTest::newRow("A a matches Aa") << "A a"
                                    << "A a" << false << false << true;
    QTest::newRow("A a does not match AA") << "A A"
                                           << "A a" << false << false << false;
    QTest::newRow("A A matches AA") << "A A"
                                    << "A A" << false << false << true;
    QTest::newRow("A A does not match Aa") << "A a"
                                           << "A A" << false << false << false;
    QTest::newRow("A A does not match AAA") << "A A A"
                                            << "A A" << false << false << false;
    QTest::newRow("single A in phenotype") << "A"
                                           << "A" << false << false << true;
    // A count of 1 needs the allele at least once, but a count of 2 needs exactly two over all
    // lists: "A A" matches "A a|A b" and fails on "A A A|a".
    QTest::newRow("count 1 matches a homozygote") << "A A"
                                                  << "A" << false << false << true;
    QTest::newRow("other gene's parts count too") << "A a|B b"
                                                  << "b" << false << false << true;
    QTest::newRow("count 2 reached over two genes") << "A a|A b"
                                                    << "A A" << false << false << true;
    QTest::newRow("count 2 passed in one list") << "A A A|a"
                                                << "A A" << false << false << false;
    QTest::newRow("absent allele") << "A a"
                                   << "B" << false << false << false;
    // "*" and "<*>" match anything on their own. They do not excuse other alleles, so "* A" fails
    // on "a a" because A is absent.
    QTest::newRow("star") << "a a"
                          << "*" << false << false << true;
    QTest::newRow("star twice") << "a a"
                                << "* *" << false << false << true;
    QTest::newRow("angle star") << "a"
                                << "<*>" << false << false << true;
    QTest::newRow("star does not excuse other alleles") << "a a"
                                                        << "* A" << false << false << false;
    // "+" matches only in the last group, only when nothing was named before, and only when every
    // parts list holds it. "+ w|v v" fails because the second list lacks "+".
    QTest::newRow("wild type in last group") << "+ w|+"
                                             << "+" << true << false << true;
    QTest::newRow("wild type not in every list") << "+ w|v v"
                                                 << "+" << true << false << false;
    QTest::newRow("wild type not in last group") << "+|+"
                                                 << "+" << false << false << false;
    QTest::newRow("wild type after a name") << "+|+"
                                            << "+" << true << true << false;
    QTest::newRow("angle wild type twice") << "<+> <e>|<+>"
                                           << "<+> <+>" << true << false << true;
    // With no parts lists, no rule matches, even "A" in the last group.
    QTest::newRow("no parts lists") << ""
                                    << "A" << true << false << false;
    QTest::newRow("multi-letter alleles") << "<IA> <IB>"
                                          << "<IA> <IB>" << false << false << true;
    QTest::newRow("linked items") << "X Y w"
                                  << "X Y" << false << false << true;
    QTest::newRow("two X of a female") << "X X W"
                                       << "X X" << false << false << true;
    QTest::newRow("two X needed, male has one") << "X Y W"
                                                << "X X" << false << false << false;
}

// The trait "t" is arbitrary; matching reads only the rule's allele counts.
void TestTraits::ruleMatches() {
    QFETCH(QString, alleles);
    QCOMPARE(RuleMatches(P(Fetched<QString>("parts")), Rule(alleles, "t"), Fetched<bool>("last"),
                         Fetched<bool>("foundBefore")),
             Fetched<bool>("matches"));
}

void TestTraits::numericTraitValue_data() {
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QString>("alleles");
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("value");
    // The value is the number times the occurrences of the rule's allele over all lists: 5 × 2 =
    // 10 here, and 2.5 × 2 = 5 in the next row.
    QTest::newRow("5 per A, two A") << "A A|B b"
                                    << "A" << 5.0 << 10.0;
    QTest::newRow("A counted in every gene") << "A a|A a|a a"
                                             << "A" << 2.5 << 5.0;
    QTest::newRow("absent allele") << "a a"
                                   << "A" << 5.0 << 0.0;
    // A wildcard rule adds the number once, whatever the parts hold.
    QTest::newRow("star adds the number") << "a a"
                                          << "*" << 30.0 << 30.0;
    QTest::newRow("angle star adds the number") << "a a"
                                                << "<*>" << 30.0 << 30.0;
    // Only the first key in map order counts: "B A" has keys A, B, so two A give 1 × 2 = 2 and the
    // B are ignored.
    QTest::newRow("only the first token in key order") << "A A|B B"
                                                       << "B A" << 1.0 << 2.0;
    QTest::newRow("no allele adds nothing") << "A A"
                                            << "" << 5.0 << 0.0;
    QTest::newRow("no parts lists") << ""
                                    << "A" << 5.0 << 0.0;
}

void TestTraits::numericTraitValue() {
    QFETCH(QString, alleles);
    QCOMPARE(NumericTraitValue(P(Fetched<QString>("parts")), Rule(alleles, "n"), Fetched<double>("number")),
             Fetched<double>("value"));
}

// Tables are written in Table's form and parts in P's form. The expected list is the names in the
// order they are shown.
void TestTraits::traitNamesOf_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QStringList>("names");

    const QString peas = QStringLiteral("A A:yellow;A a:yellow;a a:green|B B:round;B b:round;b b:wrinkled");
    QTest::newRow("peas Aabb") << peas << "A a|b b" << QStringList{"yellow", "wrinkled"};
    QTest::newRow("peas aaBB") << peas << "a a|B B" << QStringList{"green", "round"};
    // In a group, the first matching rule wins: "A" with count 1 matches Aa before "A a" is tried.
    QTest::newRow("first matching rule wins") << "A:dark;A a:light"
                                              << "A a" << QStringList{"dark"};
    QTest::newRow("nothing named") << peas << "c c|d d" << QStringList{};
    // A name already given is not repeated, even when other names came between.
    QTest::newRow("same name in two groups shown once") << "A:tall|B:tall"
                                                        << "A a|B b" << QStringList{"tall"};
    QTest::newRow("same name again after another") << "A:tall|B:short|C:tall"
                                                   << "A|B|C" << QStringList{"tall", "short"};
    // A "!" name drops every name given before it, and no later group is read.
    QTest::newRow("overriding name replaces earlier names") << "Y:yellow;y:green|W:!white"
                                                            << "Y y|W w" << QStringList{"!white"};
    QTest::newRow("overriding name ends the naming") << "W:!white|Y:yellow"
                                                     << "W|Y" << QStringList{"!white"};
    QTest::newRow("overriding rule that does not match") << "Y:yellow|W:!white"
                                                         << "Y|w" << QStringList{"yellow"};
    QTest::newRow("numbers are summed") << "A:5"
                                        << "A A|B b" << QStringList{"10"};
    // Numeric rules in one group all add up rather than the first winning: 30 + 5 × 1 A + 5 × 2 B
    // = 45. The second group's "*:cm" then adds the unit name.
    QTest::newRow("base number and units") << "*:30;A:5;B:5|*:cm"
                                           << "A a|B B" << QStringList{"45", "cm"};
    QTest::newRow("zero sum is not shown") << "A:5"
                                           << "a a" << QStringList{};
    // Sums are written with six significant digits: 0.1234567 becomes 0.123457.
    QTest::newRow("number written with six digits") << "A:0.1234567"
                                                    << "A" << QStringList{"0.123457"};
    // Sums made before an override are kept and shown after the "!" name.
    QTest::newRow("sums already made stay after an override") << "A:5|W:!white"
                                                              << "A A|W w" << QStringList{"!white", "10"};
    QTest::newRow("override after names and a later sum") << "X:x|A:5|W:!white"
                                                          << "X|A A|W" << QStringList{"!white", "10"};
    // Neither w nor v matches "+|+", and the "+" rule sits in the last group, so the wild type
    // names the result.
    QTest::newRow("wild type in the last group when nothing else named")
        << "w:white eyes|v:vestigial|+:wild type"
        << "+|+" << QStringList{"wild type"};
    QTest::newRow("wild type not given after a name") << "w:white eyes|+:wild type"
                                                      << "w|+" << QStringList{"white eyes"};
    QTest::newRow("wild type rule outside the last group never matches") << "+:wild type|B:b"
                                                                         << "+|c" << QStringList{};
    QTest::newRow("no gene groups") << ""
                                    << "A a" << QStringList{};
}

// An empty table text is turned into an empty table because Table("") would build one group
// holding a rule with no alleles and an empty trait.
void TestTraits::traitNamesOf() {
    QFETCH(QString, table);
    const TraitTable traitTable = table.isEmpty() ? TraitTable{} : Table(table);
    QCOMPARE(TraitNamesOf(traitTable, P(Fetched<QString>("parts"))), Fetched<QStringList>("names"));
    // The straightforward naming the compiled one replaced reads the table the same way.
    QCOMPARE(Reference::TraitNamesOf(traitTable, P(Fetched<QString>("parts"))), Fetched<QStringList>("names"));
}

void TestTraits::fillsTraitPhenotypesFromTheHighestIndex() {
    // Aa x Aa genotypes and Bb x bb genotypes: A_ tall, aa short; bb named, Bb not.
    const QList<GeneEntries> genes{SimpleGeneEntries("Aa", "Aa", 3), SimpleGeneEntries("Bb", "bb", 3)};
    const TraitTable table = Table(QStringLiteral("A:tall;a a:short|b b:smooth"));
    QList<quint64> asked;
    const CombinedResultSource source = [&](quint64 index) {
        asked.append(index);
        return CombinedResultOf(genes, index);
    };
    TraitPhenotypeData data;
    // The stale entry shows that the fill clears earlier results before naming.
    data.traitPhenotypes.append(TraitPhenotypeEntry{QStringList{"stale"}, 1.0});
    EngineMessage message;
    QVERIFY(FillTraitPhenotypes(table, CombinedCountOf(genes), source, data, message));
    QCOMPARE(asked, (QList<quint64>{6, 5, 4, 3, 2, 1}));

    QCOMPARE(data.traitPhenotypes.size(), 4);
    // Entries come in rising probability. short is aa (1/4) × Bb (1/2) = 0.125, and tall is A_
    // (3/4) × Bb (1/2) = 0.375; bb adds "smooth" with the same weights.
    const QList<QStringList> expectedNames{{"short"}, {"short", "smooth"}, {"tall"}, {"tall", "smooth"}};
    const QList<double> expectedProbabilities{0.125, 0.125, 0.375, 0.375};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(data.traitPhenotypes[i].names, expectedNames[i]);
        QCOMPARE(data.traitPhenotypes[i].probability, expectedProbabilities[i]);
        QCOMPARE(data.phenotypeProbabilities.value(expectedNames[i]), expectedProbabilities[i]);
    }
    // Genotypes in the order of the walk, one per combined result.
    const TraitGenotypeList tallSmooth = data.traitPhenotypeGenotypes.value(QStringList{"tall", "smooth"});
    QCOMPARE(tallSmooth.size(), 2);
    // Aabb is Aa (1/2) × bb (1/2) = 0.25 and comes first because its index is reached earlier in
    // the downward walk. AAbb is 1/4 × 1/2 = 0.125.
    QCOMPARE(tallSmooth[0].text, QStringLiteral("Aabb"));
    QCOMPARE(tallSmooth[0].frequency, 0.25);
    QCOMPARE(tallSmooth[1].text, QStringLiteral("AAbb"));
    QCOMPARE(tallSmooth[1].frequency, 0.125);
    int all = 0;
    for (const TraitGenotypeList& list : data.traitPhenotypeGenotypes)
        all += list.size();
    QCOMPARE(all, 6);
    // An empty name list shows as "unknown"; otherwise the names are joined by blanks.
    QCOMPARE(TraitPhenotypeName(QStringList{}), QStringLiteral("unknown"));
    QCOMPARE(TraitPhenotypeName(QStringList{"tall", "smooth"}), QStringLiteral("tall smooth"));

    // Results that no rule names share one entry with no names.
    QVERIFY(FillTraitPhenotypes(Table(QStringLiteral("Z:z")), CombinedCountOf(genes), SourceOf(genes), data,
                                message));
    // The second fill into the same data replaced everything: one unnamed entry of probability 1
    // holding all 6 genotypes.
    QCOMPARE(data.traitPhenotypes.size(), 1);
    QCOMPARE(data.traitPhenotypes[0].names, QStringList{});
    QCOMPARE(data.traitPhenotypes[0].probability, 1.0);
    QCOMPARE(data.traitPhenotypeGenotypes.value(QStringList{}).size(), 6);
}

void TestTraits::fillFailuresAreReported_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Row 0 gives a count one above MaxTraitResults, refused before the source is asked. Row 1
    // throws std::out_of_range at index 2, and row 2 throws std::bad_alloc at index 1.
    QTest::newRow("too many results") << 0 << "Punnett Squre Calculator"
                                      << "Programm cannot print data because number of unique objects more "
                                         "then 2147483647";
    QTest::newRow("source out of range") << 1 << "Punnett Square Calculator"
                                         << "Cannot fill phenotypes array!";
    QTest::newRow("memory exhausted") << 2 << "Punnett Square Calculator"
                                      << "Cannot allocate mamory";
}

void TestTraits::fillFailuresAreReported() {
    QFETCH(int, failure);
    const QList<GeneEntries> genes{SimpleGeneEntries("Aa", "Aa", 3)};
    quint64 count = 3;
    CombinedResultSource source = SourceOf(genes);
    if (failure == 0) {
        count = MaxTraitResults + 1;
        // If the limit check ran after asking, this marks the test failed and throws so the fill
        // cannot go on with a made-up result.
        source = [](quint64) -> CombinedResult {
            QTest::qFail("the source must not be asked", __FILE__, __LINE__);
            throw std::logic_error("asked");
        };
    } else if (failure == 1) {
        // The walk runs down from 3, so index 3 has already been named when index 2 throws. The
        // empty checks below show that partial results are dropped.
        source = [&](quint64 index) -> CombinedResult {
            if (index == 2)
                throw std::out_of_range("digit past the end");
            return CombinedResultOf(genes, index);
        };
    } else {
        source = [&](quint64 index) -> CombinedResult {
            if (index == 1)
                throw std::bad_alloc();
            return CombinedResultOf(genes, index);
        };
    }
    TraitPhenotypeData data;
    EngineMessage message;
    QVERIFY(!FillTraitPhenotypes(Table(QStringLiteral("A:x")), count, source, data, message));
    QCOMPARE(message.title, Fetched<QString>("title"));
    QCOMPARE(message.text, Fetched<QString>("text"));
    // After any failure, all three outputs are empty.
    QVERIFY(data.traitPhenotypes.isEmpty());
    QVERIFY(data.traitPhenotypeGenotypes.isEmpty());
    QVERIFY(data.phenotypeProbabilities.isEmpty());

    // A cross with no results gives no trait phenotypes and no error.
    QVERIFY(FillTraitPhenotypes(Table(QStringLiteral("A:x")), 0, SourceOf(genes), data, message));
    QVERIFY(data.traitPhenotypes.isEmpty());
}

void TestTraits::largeCrossStaysSmall() {
    // Twelve heterozygous genes crossed with themselves: 531441 genotypes, each kept with its
    // text under its trait phenotype.
    QList<GeneEntries> genes;
    QStringList lines;
    // Each gene adds "X:dominant X", "x x:recessive X" and an empty line, so there are 12 groups.
    // Genotypes number 3^12 = 531441, and each group names one of two traits, giving 2^12 = 4096
    // trait phenotypes.
    for (int g = 0; g < 12; ++g) {
        const QString upper(QChar('A' + g));
        const QString lower = upper.toLower();
        genes.append(SimpleGeneEntries(upper + lower, upper + lower, 3));
        lines << upper + QStringLiteral(":dominant ") + upper
              << lower + QLatin1Char(' ') + lower + QStringLiteral(":recessive ") + upper << QString();
    }
    TraitTable table;
    QList<QStringList> names;
    QVERIFY(BuildTraitTable(lines, table, names));
    QCOMPARE(table.size(), 12);

    TraitPhenotypeData data;
    EngineMessage message;
    QVERIFY(FillTraitPhenotypes(table, CombinedCountOf(genes), SourceOf(genes), data, message));
    // Memory is read right after the fill, while data still holds every genotype text.
    const qint64 after = ResidentKiB();
    QCOMPARE(data.traitPhenotypes.size(), 4096);
    qint64 results = 0;
    double probability = 0.0;
    for (const TraitGenotypeList& list : data.traitPhenotypeGenotypes)
        results += list.size();
    for (const TraitPhenotypeEntry& entry : data.traitPhenotypes)
        probability += entry.probability;
    QCOMPARE(results, qint64(531441));
    // The probabilities are summed as doubles over 4096 entries, so the sum is compared within
    // 1e-9 rather than exactly.
    QVERIFY(qAbs(probability - 1.0) < 1e-9);
    // (AddressSanitizer keeps freed memory in quarantine: the figure means nothing there.)
#if !defined(__SANITIZE_ADDRESS__)
    if (after > 0)
        QVERIFY2(after < 300 * 1024, qPrintable(QStringLiteral("resident %1 KiB").arg(after)));
#else
    Q_UNUSED(after);
#endif
}

void TestTraits::traitFindQuery_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("wildType");
    QTest::addColumn<QStringList>("query");
    // Each row holds the chosen names in row order, the wild-type trait, and the query expected.
    QTest::newRow("names in row order")
        << QStringList{"yellow", "round"} << "" << QStringList{"yellow", "round"};
    // Wild-type names are dropped, but when every name is wild type, one is kept.
    QTest::newRow("wild type rows dropped")
        << QStringList{"wild", "white eyes", "wild"} << "wild" << QStringList{"white eyes"};
    QTest::newRow("all wild type") << QStringList{"wild", "wild"} << "wild" << QStringList{"wild"};
    // The first "!" name is searched without the other names; later "!" names are dropped too.
    QTest::newRow("overriding trait searched alone")
        << QStringList{"yellow", "!white"} << "coloured" << QStringList{"!white"};
    QTest::newRow("first overriding trait wins") << QStringList{"!a", "x", "!b"} << "" << QStringList{"!a"};
    // An overriding name keeps the sums of the groups named before it, and shows first.
    QTest::newRow("overriding trait keeps the sums")
        << QStringList{"10", "!tiny"} << "" << QStringList{"!tiny", "10"};
    // After a "!" name, numeric sums such as "10" stay but other names such as "big" are dropped.
    // The "!" name always comes first.
    QTest::newRow("overriding trait and sums as shown")
        << QStringList{"!tiny", "big", "10"} << "" << QStringList{"!tiny", "10"};
}

void TestTraits::traitFindQuery() {
    QFETCH(QStringList, chosen);
    QFETCH(QString, wildType);
    QCOMPARE(TraitFindQuery(chosen, wildType), Fetched<QStringList>("query"));
}

void TestTraits::genotypeRows() {
    // A phenotype of probability 0.75 out of 4 cells: AA 0.25 and Aa 0.5.
    const TraitGenotypeList genotypes{{"AA", 0.25}, {"Aa", 0.5}};
    // The ratio is frequency × 4 (0.25 × 4 = 1) and crossPercent is frequency × 100 = 25. The
    // share inside brackets is 0.25 / 0.75 = 33.3333 and 0.5 / 0.75 = 66.6667.
    const QVector<TraitGenotypeRow> rows = TraitGenotypeRows(genotypes, 4.0);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].text, QStringLiteral("AA"));
    QCOMPARE(rows[0].ratio, 1.0);
    QCOMPARE(rows[0].crossPercent, 25.0);
    QCOMPARE(TraitGenotypeShareText(rows[0]), QStringLiteral("25 ( 33.3333 )"));
    QCOMPARE(TraitGenotypeShareText(rows[1]), QStringLiteral("50 ( 66.6667 )"));

    // A genotype holding all of its phenotype shows 100 inside the brackets.
    const QVector<TraitGenotypeRow> whole = TraitGenotypeRows(TraitGenotypeList{{"aa", 0.1 + 0.2}}, 10.0);
    QCOMPARE(whole[0].withinPercent, 100.0);
    // A share a rounding step above its whole still gives exactly 100. A zero whole gives 0, not a
    // division by zero.
    QCOMPARE(ShareWithinPhenotype(0.3000000000000001, 0.3), 100.0);
    QCOMPARE(ShareWithinPhenotype(0.0, 0.0), 0.0);
    QVERIFY(TraitGenotypeRows(TraitGenotypeList{}, 4.0).isEmpty());

    QString saved;
    QTextStream stream(&saved);
    ResultWriter::WriteTraitGenotypeLine(stream, rows[0]);
    ResultWriter::WriteTraitGenotypeLine(stream, whole[0]);
    stream.flush();
    // Each saved line holds a tab, the text, the ratio, then the cross percent and the
    // within-phenotype percent in brackets. aa has ratio 0.3 × 10 = 3.
    QCOMPARE(saved, QStringLiteral("\tAA 1 (25% (33.3333%) )\n\taa 3 (30% (100%) )\n"));
}

void TestTraits::simulatedGenotypeRows_data() {
    QTest::addColumn<double>("totalCount");
    QTest::addColumn<double>("count");
    QTest::addColumn<double>("sampleSize");
    QTest::addColumn<double>("ratioOfFirst");
    QTest::addColumn<double>("crossPercentOfFirst");
    // Genotypes 0.25 and 0.5 of a phenotype: the first holds a third of it, whatever the
    // sample; the ratio column is totalCount x its share of the sample.
    QTest::newRow("total raised to the sample") << 100.0 << 60.0 << 100.0 << 20.0 << 20.0;
    // Here the first genotype's ratio is 16 × (6 / 10) × (1/3) = 3.2, and its cross percent is (6
    // / 10) × (1/3) × 100 = 20.
    QTest::newRow("sample smaller than the total") << 16.0 << 6.0 << 10.0 << 3.2 << 20.0;
    QTest::newRow("phenotype not drawn") << 16.0 << 0.0 << 10.0 << 0.0 << 0.0;
    // With a sample of size 0, both figures are 0 rather than a division by zero.
    QTest::newRow("no sample") << 16.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestTraits::simulatedGenotypeRows() {
    QFETCH(double, totalCount);
    const TraitGenotypeList genotypes{{"AA", 0.25}, {"Aa", 0.5}};
    const QVector<TraitGenotypeRow> rows = SimulatedTraitGenotypeRows(
        genotypes, totalCount, Fetched<double>("count"), Fetched<double>("sampleSize"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].ratio, Fetched<double>("ratioOfFirst"));
    QCOMPARE(rows[0].crossPercent, Fetched<double>("crossPercentOfFirst"));
    // The within-phenotype share depends only on the genotype frequencies, 0.25 out of 0.75, so it
    // reads 33.3333 for every row.
    QCOMPARE(TraitGenotypeShareText(rows[0]).section(QLatin1String(" ( "), 1), QStringLiteral("33.3333 )"));
    QCOMPARE(rows[1].withinPercent, 100.0 * 0.5 / 0.75);
    // The last argument is a sample size of 0, which gives a share of 0.
    QCOMPARE(SimulatedGenotypeShare(0.5, 0.1, 0.0), 0.0);
}

QTEST_GUILESS_MAIN(TestTraits)
#include "test_traits.moc"
