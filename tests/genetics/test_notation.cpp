/*
 * Checks the genotype notation parser through three functions. TokenizeGenotype splits one
 * parent's text into typed blocks, SplitAlleles splits it into allele tokens, and
 * ParseParentGenotypes pairs the blocks of two parents into gene models, reporting a failure as a
 * single EngineMessage. Each data-driven slot feeds a text and a letters-per-allele count into one
 * function and compares the return value. The output is compared only on success, since a failed
 * call may leave partial results behind. Two final slots check that parsing appends to the model
 * list and that the exception classes carry their message prefixes and share a base class.
 */
#include "genetics/genotypenotation.h"

#include <QTest>

// Registers QList<GeneBlock> with Qt's meta-type system so that it can be held in a QVariant.
Q_DECLARE_METATYPE(QList<GeneBlock>)

namespace {
// Flattens the blocks into "kind:text" pairs separated by blanks, so a whole tokenization can be
// compared as one string. The kind is printed as its integer value, as in "2:Aa 2:Bb".
QString Describe(const QList<GeneBlock>& blocks) {
    QStringList parts;
    for (const GeneBlock& block : blocks)
        parts.append(QString::number(block.kind) + QLatin1Char(':') + block.text);
    return parts.join(QLatin1Char(' '));
}
} // namespace

class TestNotation : public QObject {
    Q_OBJECT
private slots:
    // Kind numbers are the integer values the tokenizer assigns. Neighbouring simple genes of the
    // same letter, in either case, merge into a kind 9 run, and a colon-delimited polygene group
    // also gives kind 9 with the colons dropped. A letter directly before ':', '%' or '&', or a
    // delimiter left open, makes the call fail.
    void tokenize_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("blocks"); // kind:text, blank separated
        // Empty text succeeds and gives no blocks.
        QTest::newRow("empty") << "" << 1 << true << "";
        QTest::newRow("one simple") << "Aa" << 1 << true << "2:Aa";
        QTest::newRow("two simple") << "AaBb" << 1 << true << "2:Aa 2:Bb";
        QTest::newRow("equal run merges") << "AaAa" << 1 << true << "9:AaAa";
        QTest::newRow("case-insensitive run") << "aaAA" << 1 << true << "9:aaAA";
        QTest::newRow("run then other") << "AaAABb" << 1 << true << "9:AaAA 2:Bb";
        // The run starts only at Bb, so Aa stays a block of its own and Bb with BB forms the kind
        // 9 block.
        QTest::newRow("run stops, next starts own run") << "AaBbBB" << 1 << true << "2:Aa 9:BbBB";
        QTest::newRow("plus never merges") << "A+A+" << 1 << true << "2:A+ 2:A+";
        QTest::newRow("trailing letter") << "Aab" << 1 << true << "2:Aa 2:b";
        QTest::newRow("named alleles") << "<IA><i>" << 1 << true << "3:<IA><i>";
        QTest::newRow("plain then named") << "B<1>B<2>" << 1 << true << "4:B<1>B<2>";
        QTest::newRow("chromosomes") << "(AB)(ab)" << 1 << true << "5:(AB)(ab)";
        QTest::newRow("plain then chromosome") << "X(AB)(ab)" << 1 << true << "6:X(AB)(ab)";
        QTest::newRow("polygene group") << ":AaBb:" << 1 << true << "9:AaBb";
        QTest::newRow("polyploid") << "&AAaa&" << 1 << true << "11:AAaa";
        // The distance keeps its percent signs and sits between the two genes as a separate kind 7
        // block.
        QTest::newRow("distance between genes") << "Aa%5%Bb" << 1 << true << "2:Aa 7:%5% 2:Bb";
        // With two letters per allele, "A1" and "a1" are single alleles, so the pair is one simple
        // gene.
        QTest::newRow("two letters per allele") << "A1a1" << 2 << true << "2:A1a1";
        QTest::newRow("letter before colon") << "A:B" << 1 << false << "";
        QTest::newRow("letter before percent") << "A%" << 1 << false << "";
        QTest::newRow("letter before ampersand") << "A&" << 1 << false << "";
        QTest::newRow("unclosed named allele") << "<IA><i" << 1 << false << "";
        QTest::newRow("unclosed polygenes") << ":AaBb" << 1 << false << "";
        QTest::newRow("unclosed distance") << "Aa%5" << 1 << false << "";
    }
    // The result is compared only when ok is true, because a failed tokenization may leave partial
    // blocks in result.
    void tokenize() {
        QFETCH(QString, text);
        QFETCH(int, letters);
        QFETCH(bool, ok);
        QFETCH(QString, blocks);
        QList<GeneBlock> result;
        QCOMPARE(TokenizeGenotype(text, letters, result), ok);
        if (ok)
            QCOMPARE(Describe(result), blocks);
    }

    void splitAlleles_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("tokens");
        // Here the delimiters each come out as a token of their own, and with two letters per
        // allele a one-letter tail ("A1a") still gives a final short token.
        QTest::newRow("empty") << "" << 1 << true << QStringList();
        QTest::newRow("Aa") << "Aa" << 1 << true << QStringList{"A", "a"};
        QTest::newRow("named") << "<IA><i>" << 1 << true << QStringList{"<IA>", "<i>"};
        QTest::newRow("plain+named") << "B<1>B<2>" << 1 << true << QStringList{"B<1>", "B<2>"};
        QTest::newRow("chromosomes") << "(AB)(ab)" << 1 << true << QStringList{"(AB)", "(ab)"};
        QTest::newRow("two letters") << "A1a1" << 2 << true << QStringList{"A1", "a1"};
        QTest::newRow("short tail") << "A1a" << 2 << true << QStringList{"A1", "a"};
        QTest::newRow("delimiters alone") << "%:&" << 1 << true << QStringList{"%", ":", "&"};
        QTest::newRow("letter before colon") << "A:" << 1 << false << QStringList();
        QTest::newRow("unclosed") << "<IA" << 1 << false << QStringList();
    }
    void splitAlleles() {
        QFETCH(QString, text);
        QFETCH(int, letters);
        QFETCH(bool, ok);
        QFETCH(QStringList, tokens);
        QStringList result;
        QCOMPARE(SplitAlleles(text, letters, result), ok);
        if (ok)
            QCOMPARE(result, tokens);
    }

    // Every message path of the parser, with the number of models left in the list.
    void parseParents_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("models");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Failures to split a parent carry the title in variant, while every other failure carries
        // page.
        const QString page = "Punnett Square Calculator";
        const QString variant = "Punnett Squre Calculator";
        QTest::newRow("one gene") << "Aa"
                                  << "aa" << 1 << true << 1 << ""
                                  << "";
        QTest::newRow("two genes") << "AaBb"
                                   << "aabb" << 1 << true << 2 << ""
                                   << "";
        // The distance blocks pair up but produce no model, so the three blocks on each side give
        // two models.
        QTest::newRow("distance makes no model") << "Aa%5%Bb"
                                                 << "Aa%5%bb" << 1 << true << 2 << ""
                                                 << "";
        QTest::newRow("first cannot be split")
            << "A:B"
            << "Aa" << 1 << false << 0 << variant << "Exception in first parent genotype: A:B";
        QTest::newRow("second cannot be split")
            << "Aa"
            << "A&" << 1 << false << 0 << variant << "Exception in second parent genotype: A&";
        QTest::newRow("different block counts")
            << "Aa"
            << "AaBb" << 1 << false << 0 << page << "Numbers genes in genotypes is not equale Aa AaBb";
        QTest::newRow("different kinds")
            << "Aa"
            << "(AB)(ab)" << 1 << false << 0 << page << "Wrong syntax: Aa (AB)(ab)";
        // Aa paired with Aa has already produced a model before <B><b> and Bb are found to differ
        // in kind, and that model stays in the list.
        QTest::newRow("later kind differs, earlier model kept")
            << "Aa<B><b>"
            << "AaBb" << 1 << false << 1 << page << "Wrong syntax: Aa<B><b> AaBb";
        // The trailing single-letter block b makes the pairing fail after the Aa model is built.
        // The message quotes the offending block from each parent.
        QTest::newRow("single allele block")
            << "Aab"
            << "Aab" << 1 << false << 1 << page << "Exception in this genes: b b";
        // With two letters per allele the text forms a block that no model accepts, so nothing is
        // appended and the whole text is quoted once.
        QTest::newRow("model rejects its block") << "AbC:"
                                                 << "AbC:" << 2 << false << 0 << page << "Wrong syntax: AbC:";
    }
    // On failure exactly one message is expected. On success the message list must stay empty.
    void parseParents() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, letters);
        QFETCH(bool, ok);
        QFETCH(int, models);
        QFETCH(QString, title);
        QFETCH(QString, text);
        GeneticModels list;
        QList<EngineMessage> messages;
        QCOMPARE(ParseParentGenotypes(first, second, letters, list, messages), ok);
        QCOMPARE(list.size(), models);
        if (ok) {
            QVERIFY(messages.isEmpty());
        } else {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.at(0).title, title);
            QCOMPARE(messages.at(0).text, text);
        }
    }

    // ParseParentGenotypes appends to the list it is given, so two calls leave two models and a
    // caller must clear the list itself between parses.
    void parseAppendsWithoutClearing() {
        GeneticModels list;
        QList<EngineMessage> messages;
        QVERIFY(ParseParentGenotypes("Aa", "Aa", 1, list, messages));
        QVERIFY(ParseParentGenotypes("Bb", "Bb", 1, list, messages));
        QCOMPARE(list.size(), 2);
    }

    void exceptionPrefixes() {
        QCOMPARE(GeneticSyntaxException("x").Message(), QString("Wrong syntax: x"));
        QCOMPARE(GeneticGenesNumberException("x").Message(),
                 QString("Numbers genes in genotypes is not equale x"));
        QCOMPARE(GeneticDistanceException("x").Message(), QString("Wrong distance in: x"));
        // Catching GeneticDistanceException through a GeneticSyntaxException reference shows that
        // it derives from it, and the caught message still carries the distance prefix.
        try {
            throw GeneticDistanceException("d");
        } catch (const GeneticSyntaxException& e) {
            QCOMPARE(e.Message(), QString("Wrong distance in: d"));
        }
    }
};

QTEST_APPLESS_MAIN(TestNotation)
#include "test_notation.moc"
