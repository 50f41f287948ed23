#pragma once
#include "genetics/crossingover.h"

#include <QWidget>

class QAction;
class QMenu;
class QPainter;

// The linkage map of the last "Calculate Results": the genes on a line in their order, spaced
// by their map distances, with the distance (cM) and the recombination frequency of each two
// neighbours, and for three genes the outer pair under a bracket. Its context menu exports the
// picture as PNG or SVG.
class LinkageMapView : public QWidget {
    Q_OBJECT
public:
    explicit LinkageMapView(QWidget* parent = nullptr);

    void setMap(const CrossingOver::LinkageMap& map);
    void clearMap();
    const CrossingOver::LinkageMap& map() const { return shown; }

    // Draws the map (or, with none, the hint where it will be) into `area`.
    void render(QPainter& painter, const QRectF& area) const;
    // Writes the picture at its size on screen (at least 480 x 160); false when the file
    // could not be written.
    bool exportPng(const QString& path) const;
    bool exportSvg(const QString& path) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The page's texts for the export: the dialog's title, the messages' title and what a
    // file that cannot be written says.
    void setExportTexts(const QString& messageTitle);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showMenu(const QPoint& position);
    void exportAs(bool svg);
    QSize pictureSize() const;

    CrossingOver::LinkageMap shown;
    QMenu* menu = nullptr;
    QAction* exportPngAction = nullptr;
    QAction* exportSvgAction = nullptr;
    QString messageTitle;
};
