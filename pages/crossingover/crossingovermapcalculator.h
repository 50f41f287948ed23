#pragma once
#include "app/base/qextwidget.h"

#include <QList>
#include <QStringList>
#include <QVector>

struct GuardTexts;
class LinkageMapView;

namespace Ui {
class CrossingOverMapCalculator;
}
namespace CrossingOver {
struct MapResult;
}

// The crossing-over map page: genes and progeny counts of a two- or three-point test cross in,
// recombination frequencies, map distance, gene order and coincidence out.
class CrossingOverMapCalculator : public QExtWidget {
    Q_OBJECT
public:
    explicit CrossingOverMapCalculator(QWidget* parent = nullptr);
    ~CrossingOverMapCalculator() override;
    // This page keeps no settings.
    void WriteSettings() override;
    QString helpChapter() const override;

public slots:
    void SaveToFile() override;
    void AppendToFile() override;
    void CalculatePhenotypes();
    void CalculateResults();
    void ClearGenes();
    void ClearPhenotypes();
    void ClearResults();
    void RowsChangeThreeGenes();
    void RowsChangeTwoGenes();

private:
    QString title() const;
    GuardTexts guardTexts() const;
    void showResult(const CrossingOver::MapResult& result);
    // The test of independent assortment: one pair of genes in the line edits, or each pair
    // of three genes in the table with the interference.
    void showIndependence(const QVector<double>& amounts, const CrossingOver::MapResult& result);
    void clearIndependence();
    void setIndependenceVerdict(const QString& text);
    void showIndependenceWidgetsOfMode();

    Ui::CrossingOverMapCalculator* ui;
    LinkageMapView* linkageMapView = nullptr; // in its group above the help
    int genesNumber = 3;
    int phenotypesNumber = 0;
    QStringList dominantGenes;
    QStringList recessiveGenes;
    QList<QStringList> phenotypeClasses;
};
