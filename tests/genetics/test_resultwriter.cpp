// The saved block against a straightforward writer: every result rebuilt from its index,
// formatted on its own and written as text, as the block was written before it was made fast.
#include "genetics/punnettcalculation.h"
#include "genetics/resultwriter.h"
#include "tests/genetics/referencewriter.h"

#include <QBuffer>
#include <QTest>
#include <QTextStream>

using Reference::ReferenceBlock;

namespace {

QString ToText(const PunnettCalculation& calculation, bool simulatedView) {
    QString text;
    QTextStream out(&text);
    calculation.writeBlock(out, simulatedView);
    out.flush();
    return text;
}

// The text as a stream of that codec writes it to a device.
QByteArray Encoded(const QString& text, const char* codec) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextStream out(&buffer);
    out.setCodec(codec);
    out << text;
    out.flush();
    return buffer.data();
}

QByteArray ToDevice(const PunnettCalculation& calculation, bool simulatedView, const char* codec) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextStream out(&buffer);
    out.setCodec(codec);
    calculation.writeBlock(out, simulatedView);
    out.flush();
    return buffer.data();
}

// A device that takes `room` bytes and then fails every write.
class ShortDevice : public QIODevice {
public:
    explicit ShortDevice(qint64 room) : room(room) { open(QIODevice::WriteOnly); }
    QByteArray taken;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (length > room)
            return -1;
        room -= length;
        taken.append(data, int(length));
        return length;
    }

private:
    qint64 room;
};

} // namespace

class TestResultWriter : public QObject {
    Q_OBJECT
private slots:
    // Every result type, exact and simulated, on a text stream, a UTF-8 device (written in
    // blocks) and a device of another codec; the larger crosses pass the 65536-character
    // blocks of the writer.
    void sameAsReference_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint32>("sample");
        const QList<QPair<QString, QString>> crosses{
            {"AaBbCcDdEeFfGgHh", "AaBbCcDdEeFfGgHh"},
            {"AaBbCcDd", "aabbCcDD"},
            {"(A%10%B)(ab)Cc", "(ab)(ab)Cc"},
            {"X(A%10%B%20%C)X(abc)Dd", "X(A%5%b%5%C)Y(---)Dd"},
            {"&AAaa%2%&Bb", "&Aaaa%2%&Bb"},
            {"AaAaBb", "AaAaBb"},
            {"A1a1B2b2", "A1a1b2b2"},
            {"ÄäЖжBb", "ÄäЖжbb"},
            {"\xF0\x9D\x90\x80\xF0\x9D\x90\x9A" "Bb", "\xF0\x9D\x90\x80\xF0\x9D\x90\x9A" "Bb"},
        };
        for (const auto& cross : crosses)
            for (int type = 1; type <= 4; ++type)
                for (const qint32 sample : {0, 7, 100000})
                    QTest::addRow("%s x %s, type %d, sample %d", qPrintable(cross.first), qPrintable(cross.second),
                                  type, sample)
                        << cross.first << cross.second << type << sample;
        QTest::newRow("no result type") << "AaBb"
                                        << "AaBb" << 0 << qint32(0);
    }
    void sameAsReference() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, type);
        QFETCH(qint32, sample);
        PunnettCalculation calculation;
        PunnettInputs inputs;
        inputs.firstParent = first;
        inputs.secondParent = second;
        inputs.resultType = type;
        inputs.sampleSize = sample;
        inputs.simulate = sample != 0;
        inputs.seed = 11;
        QVERIFY(calculation.prepare(inputs));
        const bool simulatedView = sample != 0;
        const QString reference = ReferenceBlock(calculation, simulatedView);
        QCOMPARE(ToText(calculation, simulatedView), reference);
        QCOMPARE(ToDevice(calculation, simulatedView, "UTF-8"), Encoded(reference, "UTF-8"));
        QCOMPARE(ToDevice(calculation, simulatedView, "UTF-16LE"), Encoded(reference, "UTF-16LE"));
    }

    // The bytes written ahead of the stream's own buffer keep their order, and a failed
    // write stops the block and shows in the stream's status.
    void deviceOrderAndFailure() {
        PunnettCalculation calculation;
        PunnettInputs inputs;
        inputs.firstParent = "AaBbCcDdEeFfGgHhIiJj"; // 59049 lines, 1.9 MB
        inputs.resultType = 3;
        QVERIFY(calculation.prepare(inputs));
        const QByteArray whole = ReferenceBlock(calculation, false).toUtf8();

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QTextStream out(&buffer);
        out.setCodec("UTF-8");
        out << "before\n";
        calculation.writeBlock(out, false);
        out << "after\n";
        out.flush();
        QCOMPARE(buffer.data(), QByteArray("before\n") + whole + QByteArray("after\n"));
        QCOMPARE(out.status(), QTextStream::Ok);

        ShortDevice device(200000);
        QTextStream failing(&device);
        failing.setCodec("UTF-8");
        calculation.writeBlock(failing, false);
        failing.flush();
        QCOMPARE(failing.status(), QTextStream::WriteFailed);
        QVERIFY(!device.taken.isEmpty());
        QVERIFY(whole.startsWith(device.taken));
    }

    // The rows for the clipboard: tabs between the fields, no heading line; a stream that is
    // told to stop ends after the rows so far.
    void rowsBetweenTabsAndStopping() {
        PunnettInputs inputs;
        inputs.firstParent = "AaBbCcDdEeFfGgHh"; // 6561 genotypes: two steps of 4096 rows
        inputs.resultType = Genotypes;
        PunnettCalculation calculation;
        QVERIFY(calculation.prepare(inputs));
        QString text;
        QTextStream out(&text);
        QList<quint64> asked;
        QVERIFY(!ResultWriter::WriteRows(calculation, false, ResultWriter::RowFormat::Tsv, out,
                                         [&](quint64 written, quint64 total) {
                                             asked << written << total;
                                             return false;
                                         }));
        out.flush();
        QCOMPARE(asked, (QList<quint64>{4096, 6561}));
        QCOMPARE(text.count('\n'), 4096);
        QVERIFY2(text.startsWith("aabbccddeeffgghh\t1\t0.00152588\n"), qPrintable(text.left(60)));
        PunnettRow row;
        row.text = "a,b\tc";
        row.ratio = 2;
        row.probability = 0.5;
        QCOMPARE(ResultWriter::RowLine(row, ResultWriter::RowFormat::Tsv), QString("a,b c\t2\t50\n"));
        QCOMPARE(ResultWriter::RowLine(row, ResultWriter::RowFormat::Csv), QString("\"a,b\tc\",2,50\n"));
    }

    // Trait phenotypes end long before the combined results they are named from.
    void traitPhenotypeRowsOfALargeCross() {
        PunnettInputs inputs;
        inputs.firstParent = "YyRrAaBbCcDdEeFf"; // 6561 genotypes, four trait phenotypes
        inputs.resultType = TraitsPhenotypes;
        PunnettCalculation calculation;
        calculation.setTraitLines({"Y:yellow", "y:green", "", "R:round", "r:wrinkled"});
        QVERIFY(calculation.prepare(inputs));
        QString text;
        QTextStream out(&text);
        ResultWriter::WriteRows(calculation, false, ResultWriter::RowFormat::Csv, out);
        out.flush();
        QCOMPARE(text.count('\n'), 5);
        QVERIFY2(text.startsWith("type,ratio,probability\n"), qPrintable(text));
        QVERIFY(text.contains("yellow round,36864,56.25\n"));
    }
};

QTEST_MAIN(TestResultWriter)
#include "test_resultwriter.moc"
