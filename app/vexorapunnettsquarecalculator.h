#pragma once
#include <QIcon>
#include <QList>
#include <QMainWindow>

class QExtWidget;
class QStackedWidget;

class VexoraPunnettSquareCalculator : public QMainWindow {
    Q_OBJECT
public:
    explicit VexoraPunnettSquareCalculator(QWidget* parent = nullptr);
    static QIcon applicationIcon();

private:
    QStackedWidget* stackedWidget = nullptr;
    QList<QExtWidget*> pages;
};
