#include "crossingovermapcalculator.h"

#include <QTest>

class TestCrossingOverPage : public QObject {
    Q_OBJECT
private slots:
    void constructs() { CrossingOverMapCalculator page; }
};

QTEST_MAIN(TestCrossingOverPage)
#include "test_crossingover_page.moc"
