/*
 * Draws the linkage map through one render routine that serves both the widget's paint event and
 * the PNG and SVG exports, reading only the stored map `shown`, the palette and the font. setMap
 * stores the map and schedules a repaint. The custom context menu enables its two export actions
 * only while a map is shown. exportAs asks for a file name, writes the picture at pictureSize (the
 * widget's size grown to at least 480 x 160) and warns under messageTitle when writing fails.
 */
#include "pages/crossingover/linkagemapview.h"

#include "app/base/filedialog.h"
#include "app/base/messagebox.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>

#include <QtMath>

#include <cmath>

namespace {

QString Number(double value, int decimals) {
    QString text = QLocale().toString(value, 'f', decimals);
    // 10.00 reads as 10, 11.50 as 11.5.
    const QString point = QLocale().decimalPoint();
    // Zeros are stripped only after a decimal point, so a whole number such as "100" keeps its
    // zeros.
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        // decimalPoint() returns a string, so its whole length is chopped.
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

} // namespace

// The Base role with auto-fill gives the widget the same background colour that both exports paint
// under the map.
LinkageMapView::LinkageMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("linkageMapView"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // With the custom policy, a right click emits customContextMenuRequested, which reaches
    // showMenu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    exportPngAction = new QAction(tr("Export &PNG..."), this);
    exportPngAction->setObjectName(QStringLiteral("action_ExportMapPng"));
    exportSvgAction = new QAction(tr("Export &SVG..."), this);
    exportSvgAction->setObjectName(QStringLiteral("action_ExportMapSvg"));
    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menu_LinkageMap"));
    menu->addActions({exportPngAction, exportSvgAction});
    // Both actions share exportAs: false writes PNG and true writes SVG.
    connect(exportPngAction, &QAction::triggered, this, [this] { exportAs(false); });
    connect(exportSvgAction, &QAction::triggered, this, [this] { exportAs(true); });
    connect(this, &QWidget::customContextMenuRequested, this, &LinkageMapView::showMenu);
}

// update() only schedules a repaint, so several calls in a row lead to a single paint.
void LinkageMapView::setMap(const CrossingOver::LinkageMap& map) {
    shown = map;
    update();
}

void LinkageMapView::clearMap() {
    setMap(CrossingOver::LinkageMap());
}

void LinkageMapView::setExportTexts(const QString& title) {
    messageTitle = title;
}

// A height of 5.3 text lines fits the 4.9 lines that a three-gene map takes in render.
QSize LinkageMapView::sizeHint() const {
    return QSize(320, qCeil(5.3 * fontMetrics().height()));
}

QSize LinkageMapView::minimumSizeHint() const {
    return QSize(160, qCeil(5.3 * fontMetrics().height()));
}

void LinkageMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    render(painter, rect());
}

// save() and restore() bracket all drawing, on the early return too, so the caller's painter keeps
// its own pen, font and hints.
void LinkageMapView::render(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    const QPalette& colors = palette();
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    // With no map, the hint is drawn in the disabled text colour, centred and wrapped within the
    // area.
    if (shown.isEmpty()) {
        painter.setPen(colors.color(QPalette::Disabled, QPalette::Text));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, tr("The map appears after Calculate Results"));
        painter.restore();
        return;
    }

    // The genes on a line, placed by the distances between neighbours; no interval narrower
    // than a third of the line, so that its texts stay beside it (evenly where the distances
    // add up to nothing).
    const int genes = shown.genes.size();
    // The side margin is at least one line, or half the widest gene name plus half a line, so
    // names centred on the end ticks stay inside the area. A 40 px name with 16 px lines gives 20
    // + 8 = 28 px.
    double margin = line;
    for (const QString& gene : shown.genes)
        margin = qMax(margin, metrics.horizontalAdvance(gene) / 2 + line / 2);
    const double left = area.left() + margin;
    // Keeping the width at least 1 stops a tiny area from giving zero or negative positions.
    const double width = qMax(1.0, area.width() - 2 * margin);
    QVector<double> shares;
    double total = 0;
    // Distances that are missing, non-finite or not positive count as 0. Each share is then
    // divided by the total, or set to 1/n when the total is 0. With one gene there are no
    // intervals, so no division happens.
    for (int i = 0; i + 1 < genes; ++i) {
        const double distance = shown.distances.value(i);
        shares << (std::isfinite(distance) && distance > 0 ? distance : 0);
        total += shares.last();
    }
    for (double& share : shares)
        share = total > 0 ? share / total : 1.0 / shares.size();
    // Only the two intervals of three genes are clamped to between 1/3 and 2/3. Distances 10 and
    // 30 give shares 0.25 and 0.75, which become 1/3 and 2/3.
    if (shares.size() == 2) {
        const double narrowest = 1.0 / 3.0;
        shares[0] = qBound(narrowest, shares[0], 1 - narrowest);
        shares[1] = 1 - shares[0];
    }
    // The gene positions add up the shares from left, so the last gene sits at left + width.
    QVector<double> x{left};
    for (double share : shares)
        x << x.last() + share * width;
    // The texts of the intervals and of the outer pair, smaller where they would not fit.
    QStringList distances, frequencies;
    // scale is the largest factor, at most 1, at which each interval's widest text plus half a
    // line fits its gap. A 60 px gap under an 80 px text gives 0.75.
    double scale = 1.0;
    for (int i = 0; i + 1 < genes; ++i) {
        distances << tr("%1 cM").arg(Number(shown.distances.value(i), 2));
        frequencies << tr("RF %1%").arg(Number(shown.frequencies.value(i), 2));
        const double widest = qMax(metrics.horizontalAdvance(distances.last()),
                                   metrics.horizontalAdvance(frequencies.last())) + line / 2;
        scale = qMin(scale, (x[i + 1] - x[i]) / widest);
    }
    // The outer-pair line is drawn only for three genes, and its width is checked against the
    // whole area.
    const QString outer = genes == 3 ? tr("%1-%2: %3 cM, RF %4%")
                                           .arg(shown.genes.first(), shown.genes.last(),
                                                Number(shown.outerDistance, 2), Number(shown.outerFrequency, 2))
                                     : QString();
    if (!outer.isEmpty())
        scale = qMin(scale, area.width() / (metrics.horizontalAdvance(outer) + line / 2));
    // A font set in pixels has no point size (pointSizeF is not positive), so the pixel size is
    // scaled instead. Text is never shrunk below 60 %.
    QFont small = font();
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * qMax(0.6, scale));
    else
        small.setPixelSize(qMax(1, qRound(small.pixelSize() * qMax(0.6, scale))));

    // Everything in the middle of the height.
    const double content = (genes == 3 ? 4.9 : 3.5) * line;
    // The block is centred in the height, or starts at the top when the area is shorter than the
    // block. The axis sits 1.5 lines into the block, leaving room for the bold names above it.
    const double axis = area.top() + qMax(0.0, (area.height() - content) / 2) + 1.5 * line;

    // The 1.5-width pen serves the axis and the ticks; the texts and the bracket use a width of 1.
    QPen pen(colors.color(QPalette::Text));
    pen.setWidthF(1.5);
    painter.setPen(pen);
    painter.drawLine(QPointF(x.first(), axis), QPointF(x.last(), axis));
    QFont bold = font();
    bold.setBold(true);
    // Each tick reaches 0.3 line above and below the axis. Each name is centred in a box 2 *
    // margin wide, ending half a line above the axis.
    for (int i = 0; i < genes; ++i) {
        painter.drawLine(QPointF(x[i], axis - line * 0.3), QPointF(x[i], axis + line * 0.3));
        painter.setFont(bold);
        painter.drawText(QRectF(x[i] - margin, axis - 1.5 * line, 2 * margin, line), Qt::AlignCenter,
                         shown.genes[i]);
        painter.setFont(font());
    }
    // Under each two neighbours: their distance, and their recombination frequency under it.
    pen.setWidthF(1.0);
    painter.setPen(pen);
    painter.setFont(small);
    for (int i = 0; i + 1 < genes; ++i) {
        // The distance row starts 0.35 line under the axis and the frequency row one line lower.
        // TextDontClip lets a text that is still wide after scaling spread past its interval.
        const QRectF first(x[i], axis + line * 0.35, x[i + 1] - x[i], line);
        painter.drawText(first, Qt::AlignCenter | Qt::TextDontClip, distances.at(i));
        painter.drawText(first.translated(0, line), Qt::AlignCenter | Qt::TextDontClip, frequencies.at(i));
    }
    // Three genes: the outer pair under a bracket.
    if (genes == 3) {
        // The bracket starts 2.4 lines below the axis, just under the two text rows (0.35 to 2.35
        // lines), with feet 0.25 line lower. The outer text is centred across the whole area.
        const double top = axis + line * 2.4;
        const double foot = top + line * 0.25;
        painter.drawLine(QPointF(x.first(), top), QPointF(x.first(), foot));
        painter.drawLine(QPointF(x.first(), foot), QPointF(x.last(), foot));
        painter.drawLine(QPointF(x.last(), top), QPointF(x.last(), foot));
        painter.drawText(QRectF(area.left(), foot + line * 0.1, area.width(), line), Qt::AlignCenter, outer);
    }
    painter.restore();
}

// Each dimension grows on its own, so a 300 x 200 widget exports at 480 x 200.
QSize LinkageMapView::pictureSize() const {
    return size().expandedTo(QSize(480, 160));
}

bool LinkageMapView::exportPng(const QString& path) const {
    const QSize picture = pictureSize();
    // The image has twice the pixels and a device pixel ratio of 2, so render works in the same
    // logical units at double resolution. The Base fill lies under the map because the image
    // starts uninitialised.
    QImage image(picture * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    render(painter, QRectF(QPointF(0, 0), QSizeF(picture)));
    painter.end();
    return image.save(path, "PNG");
}

bool LinkageMapView::exportSvg(const QString& path) const {
    const QSize picture = pictureSize();
    // A view box equal to the size maps one logical unit to one SVG unit. The Base rectangle is
    // painted first because the SVG has no background of its own.
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(picture);
    generator.setViewBox(QRect(QPoint(0, 0), picture));
    generator.setTitle(tr("Linkage map"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    painter.fillRect(QRect(QPoint(0, 0), picture), palette().color(QPalette::Base));
    render(painter, QRectF(QPointF(0, 0), QSizeF(picture)));
    // Success needs painter.end() to succeed and a non-empty file to exist at the path afterwards.
    return painter.end() && QFileInfo(path).size() > 0;
}

void LinkageMapView::showMenu(const QPoint& position) {
    // The actions are re-enabled on every opening because the map can change between two openings.
    exportPngAction->setEnabled(!shown.isEmpty());
    exportSvgAction->setEnabled(!shown.isEmpty());
    menu->popup(mapToGlobal(position));
}

void LinkageMapView::exportAs(bool svg) {
    if (shown.isEmpty())
        return;
    const QString name =
        FileDialog::getSaveFileName(this, svg ? tr("Export SVG") : tr("Export PNG"), FileDialog::resultsFolder(),
                                    svg ? tr("SVG images (*.svg)") : tr("PNG images (*.png)"));
    // An empty name means the dialog was cancelled, which exits silently like having no map.
    if (name.isEmpty())
        return;
    if (!(svg ? exportSvg(name) : exportPng(name)))
        MessageBox::warning(this, messageTitle, tr("Cannot write file: ") + name);
}
