#pragma once
// Parent texts a user could type or paste that the program must answer with its own message
// or a correct result, without crashing and without running for long. Shared by the engine,
// the `punnett` tool and the Punnett page tests, so all three answer the same way.
#include <QString>
#include <QStringList>
#include <QVector>

namespace Hostile {

struct Case {
    const char* name;
    QString first, second;
    int letters = 1;
    int type = 3; // genotypes
    // What the user is shown, in order, as "title: text" with the text cut to 120 characters;
    // empty when the result is listed.
    QStringList shown;
    QString total, unique; // "Total :" and "Unique :" after a listed or refused-to-list result
};

inline QString repeated(const QString& piece, int times) { return piece.repeated(times); }

inline QString cut(const QString& title, const QString& text) {
    return title + QStringLiteral(": ") + text.left(120);
}

const QString title = QStringLiteral("Punnett Square Calculator");
const QString splitTitle = QStringLiteral("Punnett Squre Calculator");
const QString initRefusal = QStringLiteral("Punnett Square Calculator: Cannot initialize! Data is wrong!");
const QString printRefusal =
    QStringLiteral("Punnett Squre Calculator: Programm cannot print data because number of unique objects more "
                   "then 2147483647");

inline QStringList refused(const QString& title, const QString& text) { return {cut(title, text), initRefusal}; }
inline QStringList firstUnsplit(const QString& first) {
    return refused(splitTitle, QStringLiteral("Exception in first parent genotype: ") + first);
}
inline QStringList tooLarge(const QString& block1, const QString& block2) {
    return refused(title, QStringLiteral("Exception in this genes: ") + block1 + QLatin1Char(' ') + block2);
}

inline QVector<Case> cases() {
    const int mb = 1 << 20;
    QVector<Case> list;
    auto add = [&](Case c) { list.append(c); };

    // Megabyte texts.
    const QString polygenes = repeated(QStringLiteral("Aa"), mb / 2); // one run: a polygene block
    add({"1 MB run of Aa: one polygene block too large", polygenes, QString(), 1, 3,
         tooLarge(polygenes, polygenes), {}, {}});
    // 32768 simple blocks: the longest text the tool takes as one argument (128 KB). Each
    // block is a model of its own, some kilobytes each, so a megabyte of blocks through the
    // engine takes seconds and a gigabyte or two; the page cuts a parent at 32767 characters.
    const QString blocks = repeated(QStringLiteral("AaBb"), mb / 32);
    add({"128 KB of AaBb: 32768 blocks, more than the table lists", blocks, QString(), 1, 4,
         {printRefusal}, QStringLiteral("inf"), QStringLiteral("18446744073709551615")});
    add({"1 MB against a short parent", blocks, QStringLiteral("Aa"), 1, 3,
         refused(title, QStringLiteral("Numbers genes in genotypes is not equale ") + blocks), {}, {}});
    const QString opens = repeated(QStringLiteral("<"), mb);
    add({"1 MB of <", opens, QString(), 1, 3, firstUnsplit(opens), {}, {}});
    const QString letters = repeated(QStringLiteral("x"), mb);
    // One polygene block of 99-letter alleles; the cut-off last allele differs from the rest.
    add({"1 MB of one letter, 99 letters per allele", letters, QString(), 99, 3,
         {}, QStringLiteral("4"), QStringLiteral("3")});

    // Only delimiters, and unbalanced ones.
    add({"only <>", QStringLiteral("<><>"), QString(), 1, 3, {}, QStringLiteral("1"), QStringLiteral("1")});
    add({"only ()", QStringLiteral("()()"), QString(), 1, 3, {}, QStringLiteral("1"), QStringLiteral("1")});
    add({"only %%", QStringLiteral("%%%%"), QString(), 1, 3, {}, QStringLiteral("1"), QStringLiteral("1")});
    add({"only ::", QStringLiteral("::::"), QString(), 1, 3,
         tooLarge(QString(), QString()), {}, {}});
    add({"only &&", QStringLiteral("&&&&"), QString(), 1, 3,
         tooLarge(QString(), QString()), {}, {}});
    add({"every delimiter", QStringLiteral("<>()%%::&&"), QString(), 1, 3,
         firstUnsplit(QStringLiteral("<>()%%::&&")), {}, {}});
    // Closing characters are plain ones: a polygene block of two genes.
    add({"closing ones first", QStringLiteral(")>)>"), QString(), 1, 3,
         {}, QStringLiteral("16"), QStringLiteral("5")});
    add({"unbalanced <", QStringLiteral("<IA><i"), QString(), 1, 3, firstUnsplit(QStringLiteral("<IA><i")), {}, {}});
    add({"unbalanced (", QStringLiteral("(AB)(ab"), QString(), 1, 3, firstUnsplit(QStringLiteral("(AB)(ab")), {}, {}});
    add({"unbalanced %", QStringLiteral("(AB)(ab)%5"), QString(), 1, 3,
         firstUnsplit(QStringLiteral("(AB)(ab)%5")), {}, {}});
    add({"unbalanced :", QStringLiteral(":AaBb"), QString(), 1, 3, firstUnsplit(QStringLiteral(":AaBb")), {}, {}});
    add({"unbalanced &", QStringLiteral("&AAaa"), QString(), 1, 3, firstUnsplit(QStringLiteral("&AAaa")), {}, {}});
    add({"second parent unbalanced", QStringLiteral("Aa"), QStringLiteral("A<a"), 1, 3,
         refused(splitTitle, QStringLiteral("Exception in second parent genotype: A<a")), {}, {}});

    // Letters per allele far beyond the text.
    add({"99 letters per allele against Aa", QStringLiteral("Aa"), QStringLiteral("Aa"), 99, 3,
         tooLarge(QStringLiteral("Aa"), QStringLiteral("Aa")), {}, {}});
    add({"99 letters per allele against a polyploid", QStringLiteral("&AAaa&"), QString(), 99, 3,
         {}, QStringLiteral("4"), QStringLiteral("3")});

    // Many blocks, long blocks.
    QString thousands;
    for (int i = 0; i < 3000; ++i)
        thousands += QStringLiteral("<G%1><g%1>").arg(i);
    add({"3000 blocks", thousands, QString(), 1, 4, {printRefusal}, QStringLiteral("inf"),
         QStringLiteral("18446744073709551615")});
    const QString polyploid = QLatin1Char('&') + repeated(QStringLiteral("A"), 5000) +
                              repeated(QStringLiteral("a"), 5000) + QLatin1Char('&');
    add({"polyploid block of 10000 copies", polyploid, QString(), 1, 3,
         tooLarge(polyploid.mid(1, 10000), polyploid.mid(1, 10000)), {}, {}});
    const QString sized = QLatin1Char('&') + repeated(QStringLiteral("A"), 5000) +
                          repeated(QStringLiteral("a"), 5000) + QStringLiteral("%2%&");
    add({"polyploid block of 10000 copies, gametes of 2", sized, QString(), 1, 3,
         tooLarge(sized.mid(1, 10003), sized.mid(1, 10003)), {}, {}});
    // Found by the genotype fuzzer: a block of many copies by chromatids took seconds; the
    // gamete pairs are now added up by number.
    const QString chromatids = QStringLiteral("&!") + repeated(QStringLiteral("A"), 40) +
                               repeated(QStringLiteral("a"), 12) + QLatin1Char('&');
    add({"polyploid block of 52 copies by chromatids", chromatids, QString(), 1, 3, {},
         QStringLiteral("4.11376e+62"), QStringLiteral("7889")});
    const QString polygeneBlock = QLatin1Char(':') + repeated(QStringLiteral("Aa"), 5000) + QLatin1Char(':');
    add({"polygene block of 5000 genes", polygeneBlock, QString(), 1, 3,
         tooLarge(polygeneBlock.mid(1, 10000), polygeneBlock.mid(1, 10000)), {}, {}});
    const QString homozygous = QLatin1Char(':') + repeated(QStringLiteral("AA"), 5000) + QLatin1Char(':');
    add({"polygene block of 5000 homozygous genes", homozygous, QString(), 1, 4,
         {}, QStringLiteral("1"), QStringLiteral("1")});

    // Map distances.
    add({"distance 1e308", QStringLiteral("(A%1e308%B)(a%1e308%b)"), QString(), 1, 4,
         refused(title, QStringLiteral("Wrong distance in: (A%1e308%B)(a%1e308%b)")), {}, {}});
    add({"distance nan", QStringLiteral("(A%nan%B)(a%nan%b)"), QString(), 1, 4,
         refused(title, QStringLiteral("Wrong distance in: (A%nan%B)(a%nan%b)")), {}, {}});
    add({"distance inf", QStringLiteral("(A%inf%B)(a%inf%b)"), QString(), 1, 4,
         refused(title, QStringLiteral("Wrong distance in: (A%inf%B)(a%inf%b)")), {}, {}});
    add({"distance -0", QStringLiteral("(A%-0%B)(a%-0%b)"), QString(), 1, 4,
         {}, QStringLiteral("4"), QStringLiteral("2")});
    // The total is 1 / the rarest gamete's frequency, beyond the largest double.
    add({"distance 1e-320", QStringLiteral("(A%1e-320%B)(a%1e-320%b)"), QString(), 1, 4,
         {}, QStringLiteral("inf"), QStringLiteral("4")});
    return list;
}

} // namespace Hostile
