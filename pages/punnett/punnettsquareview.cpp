/*
 * Shows a Punnett square that can have far more cells than the screen has pixels, in a scroll area
 * with pinned gamete headers, zooming, keyboard and mouse navigation and per-cell tooltips.
 * setSquare puts the current cell back at the top left and fits the square to the window; from
 * then on cell, the side of a cell in pixels that may be below one, and the two scroll bars decide
 * which cells are in sight. Scroll bar values times scrollUnit give the pixel offsets, so a square
 * wider than an int can still scroll. applyHeaders picks text headers or thin 6-pixel bands by
 * whether a cell is as tall as a font line. Painting builds one colour image of the cells in sight
 * and stretches it over them.
 */
#include "pages/punnett/punnettsquareview.h"

#include "genetics/numberformat.h"
#include "pictures/squarepicture.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

QString Percent(double probability) {
    // The probability is a fraction; 0.0625 becomes 6.25 before FormatNumber formats it.
    return FormatNumber(probability * 100.0) + QLatin1Char('%');
}

// A gamete's share on an axis, to four digits.
QString AxisShare(double probability) {
    // 'g' with 4 keeps four significant digits: 0.125 gives "12.5%", one third gives "33.33%".
    return QString::number(probability * 100.0, 'g', 4) + QLatin1Char('%');
}

// The widest gamete text and the widest share of an axis, for the header sizes. The first,
// the last and some 64 gametes between them stand for the axis: the combined gametes of simple
// genes all have the same width, and other blocks differ by little.
QSize WidestGamete(const QFontMetrics& metrics, const GeneticSquare::Square& square, bool rows) {
    const quint64 n = rows ? square.rowCount() : square.columnCount();
    int text = 0, share = 0;
    // With 1000 gametes the step is 15, so gametes 0, 15, …, 990 are measured, then 999; up to 64
    // gametes, all of them are measured.
    const quint64 step = n <= 64 ? 1 : n / 64;
    const auto measure = [&](quint64 i) {
        const GeneticSquare::AxisGamete gamete = rows ? square.rowGamete(i) : square.columnGamete(i);
        text = std::max(text, metrics.horizontalAdvance(gamete.text));
        share = std::max(share, metrics.horizontalAdvance(AxisShare(gamete.probability)));
    };
    for (quint64 i = 0; i < n; i += step)
        measure(i);
    // The last gamete is measured on its own, since the step can pass over it; with no gametes
    // both widths stay 0.
    if (n > 0)
        measure(n - 1);
    // The QSize is a pair of widths: width is the gamete text, height is the share text.
    return QSize(text, share);
}

} // namespace

PunnettSquareView::PunnettSquareView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Opaque painting is sound because paintViewport fills the whole viewport with the base colour
    // first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setSingleStep(16);
    updateHeaders();
}

void PunnettSquareView::setSquare(std::shared_ptr<const GeneticSquare::Square> square) {
    shown = std::move(square);
    // A new square starts at cell (0, 0), gets headers measured for its gametes, and is fitted,
    // which also scrolls to the top left.
    current = {0, 0};
    updateHeaders();
    fitToWindow();
    viewport()->update();
}

void PunnettSquareView::setPlaceholderText(const QString& text) {
    placeholder = text;
    viewport()->update();
}

QRect PunnettSquareView::cellArea() const {
    const QRect area = viewport()->rect();
    // The viewport less the row header on the left and the column header on top, clamped to zero
    // size when the viewport is smaller than the headers.
    return QRect(area.left() + rowHeader, area.top() + columnHeader, std::max(0, area.width() - rowHeader),
                 std::max(0, area.height() - columnHeader));
}

void PunnettSquareView::updateHeaders() {
    const QFontMetrics metrics(font());
    if (!shown || shown->isEmpty()) {
        textRowHeader = textColumnHeader = 0;
    } else {
        const QSize widest = WidestGamete(metrics, *shown, true);
        // 18 pixels are the 6-pixel margins on each side that paintViewport leaves, plus 6 between
        // the gamete text and its share; the column header holds two lines, gamete and share, plus
        // 6.
        textRowHeader = widest.width() + widest.height() + 18;
        textColumnHeader = 2 * metrics.height() + 6;
    }
    applyHeaders();
}

void PunnettSquareView::applyHeaders() {
    // Text headers only when a cell is at least one font line tall, the same test paintViewport
    // uses before drawing header texts; otherwise thin bands, or none without a square.
    const bool text = cell >= QFontMetrics(font()).height();
    const int thin = shown && !shown->isEmpty() ? 6 : 0;
    rowHeader = text ? textRowHeader : thin;
    columnHeader = text ? textColumnHeader : thin;
}

double PunnettSquareView::fitSize(bool textHeaders) const {
    if (!shown || shown->isEmpty())
        return 1.0;
    const int thin = 6;
    const QRect area = viewport()->rect();
    const int width = area.width() - (textHeaders ? textRowHeader : thin);
    const int height = area.height() - (textHeaders ? textColumnHeader : thin);
    // The side that fits every column and row after the headers: an 800 by 600 viewport, a
    // 100-pixel row header, a 40-pixel column header, 16 columns and 8 rows give min(700/16,
    // 560/8) = 43.75; max(1, …) keeps a tiny viewport from giving zero or less.
    return std::min(std::max(1, width) / double(shown->columnCount()),
                    std::max(1, height) / double(shown->rowCount()));
}

double PunnettSquareView::minimumCellSize() const {
    // Zooming out stops at whichever is smaller, the whole square with thin headers or 8-pixel
    // cells.
    return std::min(fitSize(false), 8.0);
}

void PunnettSquareView::fitToWindow() {
    // fitted makes resizeEvent fit again until the user zooms.
    fitted = true;
    if (shown && !shown->isEmpty()) {
        // With the texts when the fitted cells are tall enough for them.
        cell = std::min(fitSize(true), MaxCellSize);
        // Cells shorter than a line would get thin headers anyway, so the fit is redone without
        // the text headers' space.
        if (cell < QFontMetrics(font()).height())
            cell = std::min(fitSize(false), MaxCellSize);
    }
    applyHeaders();
    updateScrollBars();
    setOffsets(0, 0);
    viewport()->update();
}

void PunnettSquareView::setCellSize(double size) {
    // The size is turned into a factor anchored at the cell area's top left, so the top-left cell
    // in sight stays there.
    zoomAt(size / cell, QPointF(cellArea().topLeft()));
}

void PunnettSquareView::zoomIn() {
    zoomAt(1.25, QRectF(cellArea()).center());
}

void PunnettSquareView::zoomOut() {
    zoomAt(0.8, QRectF(cellArea()).center());
}

void PunnettSquareView::zoomAt(double factor, const QPointF& anchor) {
    // !(factor > 0.0) also turns away NaN.
    if (!shown || shown->isEmpty() || !(factor > 0.0))
        return;
    const QRect area = cellArea();
    // The point of the square under the anchor stays under it.
    const double ax = anchor.x() - area.left(), ay = anchor.y() - area.top();
    // The anchor's point in cell units: cell 10, offset 0, anchor 50 pixels into the area gives x
    // = 5; at factor 2 the cell is 20 and the new offset 5·20 − 50 = 50 keeps that point under the
    // anchor.
    const double x = (offsetX() + ax) / cell, y = (offsetY() + ay) / cell;
    const double size = std::clamp(cell * factor, minimumCellSize(), MaxCellSize);
    // Equal only when the clamp held the size at a limit; then nothing changes, fitted included.
    if (size == cell)
        return;
    cell = size;
    fitted = false;
    applyHeaders();
    updateScrollBars();
    // Headers can change with the cell size, so the area is read again after applyHeaders.
    const QRect shownArea = cellArea();
    setOffsets(x * cell - (anchor.x() - shownArea.left()), y * cell - (anchor.y() - shownArea.top()));
    viewport()->update();
}

void PunnettSquareView::updateScrollBars() {
    const QRect area = cellArea();
    double width = 0, height = 0;
    if (shown && !shown->isEmpty()) {
        width = double(shown->columnCount()) * cell;
        height = double(shown->rowCount()) * cell;
    }
    // Scroll bars count in ints: a square of more pixels than they hold scrolls in steps of
    // several pixels.
    scrollUnit = std::max(1.0, std::max(width, height) / 1.0e9);
    const auto set = [&](QScrollBar* bar, double content, int page) {
        const double range = std::max(0.0, content - page);
        // The range is rounded up so the last part of a unit can still be reached; a single step
        // is at least 16 pixels, or one cell.
        bar->setRange(0, int(std::ceil(range / scrollUnit)));
        bar->setPageStep(std::max(1, int(page / scrollUnit)));
        bar->setSingleStep(std::max(1, int(std::max(16.0, cell) / scrollUnit)));
    };
    set(horizontalScrollBar(), width, area.width());
    set(verticalScrollBar(), height, area.height());
}

double PunnettSquareView::offsetX() const {
    return horizontalScrollBar()->value() * scrollUnit;
}

double PunnettSquareView::offsetY() const {
    return verticalScrollBar()->value() * scrollUnit;
}

void PunnettSquareView::setOffsets(double x, double y) {
    // Offsets round to the nearest unit and below zero become 0; QScrollBar::setValue bounds the
    // value above by its maximum.
    horizontalScrollBar()->setValue(int(std::lround(std::max(0.0, x) / scrollUnit)));
    verticalScrollBar()->setValue(int(std::lround(std::max(0.0, y) / scrollUnit)));
}

void PunnettSquareView::scrollContentsBy(int, int) {
    // paintViewport reads the offsets from the scroll bars, so scrolling only needs a repaint and
    // the default viewport scroll is not used.
    viewport()->update();
}

void PunnettSquareView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A fitted view fits again; a zoomed one keeps its size but grows to the new minimum, and its
    // headers and bar ranges are worked out again.
    if (fitted) {
        fitToWindow();
    } else {
        cell = std::max(cell, minimumCellSize());
        applyHeaders();
        updateScrollBars();
    }
}

QRectF PunnettSquareView::cellRect(quint64 row, quint64 column) const {
    const QRect area = cellArea();
    // In viewport coordinates; the rectangle can lie partly or wholly outside the cell area.
    return QRectF(area.left() + double(column) * cell - offsetX(),
                  area.top() + double(row) * cell - offsetY(), cell, cell);
}

bool PunnettSquareView::cellAt(const QPoint& point, quint64* row, quint64* column) const {
    if (!shown || shown->isEmpty())
        return false;
    const QRect area = cellArea();
    // Points on the headers miss, and so do points past the square's right or bottom edge when the
    // square is smaller than the area.
    if (!area.contains(point))
        return false;
    const double x = (offsetX() + point.x() - area.left()) / cell;
    const double y = (offsetY() + point.y() - area.top()) / cell;
    if (x < 0 || y < 0 || x >= double(shown->columnCount()) || y >= double(shown->rowCount()))
        return false;
    *row = std::min(shown->rowCount() - 1, quint64(y));
    *column = std::min(shown->columnCount() - 1, quint64(x));
    return true;
}

QString PunnettSquareView::cellToolTip(quint64 row, quint64 column) const {
    if (!shown || row >= shown->rowCount() || column >= shown->columnCount())
        return QString();
    const GeneticSquare::Cell c = shown->cell(row, column);
    return tr("Genotype: %1\nClass: %2\nProbability: %3")
        .arg(c.genotype, c.className, Percent(c.probability));
}

void PunnettSquareView::setCurrentCell(quint64 row, quint64 column) {
    if (!shown || shown->isEmpty())
        return;
    // Out-of-range positions go to the last row or column; the cell is scrolled into sight and
    // repainted even when unchanged, but the signal fires only on a change.
    row = std::min(row, shown->rowCount() - 1);
    column = std::min(column, shown->columnCount() - 1);
    const bool changed = current != std::make_pair(row, column);
    current = {row, column};
    ensureCurrentVisible();
    viewport()->update();
    if (changed)
        emit currentCellChanged(row, column);
}

void PunnettSquareView::ensureCurrentVisible() {
    const QRect area = cellArea();
    double x = offsetX(), y = offsetY();
    const double left = double(current.second) * cell, top = double(current.first) * cell;
    // Scrolls only as far as needed: a cell before the visible part is aligned to the left or top
    // edge, one past it to the right or bottom edge.
    if (left < x)
        x = left;
    else if (left + cell > x + area.width())
        x = left + cell - area.width();
    if (top < y)
        y = top;
    else if (top + cell > y + area.height())
        y = top + cell - area.height();
    setOffsets(x, y);
}

void PunnettSquareView::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    // The Ctrl shortcuts run even with no square: zoomAt does nothing then, and fitting just marks
    // the view fitted. Equal and Underscore are the same keys without Shift.
    if (control && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)) {
        zoomIn();
        return;
    }
    if (control && (event->key() == Qt::Key_Minus || event->key() == Qt::Key_Underscore)) {
        zoomOut();
        return;
    }
    if (control && event->key() == Qt::Key_0) {
        fitToWindow();
        return;
    }
    if (!shown || shown->isEmpty()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const quint64 rows = shown->rowCount(), columns = shown->columnCount();
    const QRect area = cellArea();
    // The whole cells that fit the area's height, at least one, with 1e-9 guarding against a zero
    // cell: 500 pixels of 40-pixel cells give 12 rows.
    const quint64 pageRows = std::max<quint64>(1, quint64(area.height() / std::max(cell, 1e-9)));
    quint64 row = current.first, column = current.second;
    switch (event->key()) {
    case Qt::Key_Left:
        column = column > 0 ? column - 1 : 0;
        break;
    case Qt::Key_Right:
        column = std::min(columns - 1, column + 1);
        break;
    case Qt::Key_Up:
        row = row > 0 ? row - 1 : 0;
        break;
    case Qt::Key_Down:
        row = std::min(rows - 1, row + 1);
        break;
    case Qt::Key_PageUp:
        // Indices are unsigned, so each move down to zero is checked before subtracting.
        row = row > pageRows ? row - pageRows : 0;
        break;
    case Qt::Key_PageDown:
        row = std::min(rows - 1, row + pageRows);
        break;
    case Qt::Key_Home:
        // Home and End move within the row; with Ctrl they go to the first or the last cell.
        column = 0;
        if (control)
            row = 0;
        break;
    case Qt::Key_End:
        column = columns - 1;
        if (control)
            row = rows - 1;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    setCurrentCell(row, column);
    // The keyboard's user reads the cell as the mouse's user does.
    const QPointF centre(cellArea().left() + (double(column) + 0.5) * cell - offsetX(),
                         cellArea().top() + (double(row) + 0.5) * cell - offsetY());
    QToolTip::showText(viewport()->mapToGlobal(centre.toPoint()), cellToolTip(row, column), viewport());
}

void PunnettSquareView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // 120 units are one wheel notch, and each notch scales by 1.25: two notches give 1.5625,
        // one back gives 0.8, as zoomOut does. The event is accepted so a Ctrl+wheel never
        // scrolls.
        const double steps = event->angleDelta().y() / 120.0;
        if (steps != 0.0)
            zoomAt(std::pow(1.25, steps), event->position());
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void PunnettSquareView::mousePressEvent(QMouseEvent* event) {
    quint64 row = 0, column = 0;
    // A press on a header or outside the square leaves the current cell as it was.
    if (cellAt(event->pos(), &row, &column))
        setCurrentCell(row, column);
    QAbstractScrollArea::mousePressEvent(event);
}

bool PunnettSquareView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        quint64 row = 0, column = 0;
        if (cellAt(help->pos(), &row, &column))
            QToolTip::showText(help->globalPos(), cellToolTip(row, column), viewport());
        else
            QToolTip::hideText();
        // Handled here in full; off the cells the tooltip is hidden rather than left from an
        // earlier cell.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void PunnettSquareView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    paintViewport(painter, viewport()->rect());
}

void PunnettSquareView::paintViewport(QPainter& painter, const QRect& viewportRect) {
    // Zero until an image is painted, so an empty square leaves both counts at 0.
    lastPaintedRows = lastPaintedColumns = 0;
    painter.fillRect(viewportRect, palette().base());
    if (!shown || shown->isEmpty()) {
        painter.setPen(palette().text().color());
        painter.drawText(viewportRect.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         placeholder);
        return;
    }
    const GeneticSquare::Square& square = *shown;
    const quint64 rows = square.rowCount(), columns = square.columnCount();
    const QRect area(viewportRect.left() + rowHeader, viewportRect.top() + columnHeader,
                     std::max(0, viewportRect.width() - rowHeader),
                     std::max(0, viewportRect.height() - columnHeader));
    const double ox = offsetX(), oy = offsetY();
    const QFontMetrics metrics(font());
    const int line = metrics.height();

    // The cells in sight: whole cells from c0 to c1 (exclusive), r0 to r1.
    const quint64 c0 = std::min(columns, quint64(ox / cell));
    // Cells partly in sight count: offset 25, cell 10 and width 100 give c0 = 2 and c1 =
    // ceil(12.5) = 13.
    const quint64 c1 = std::min(columns, quint64(std::ceil((ox + area.width()) / cell)));
    const quint64 r0 = std::min(rows, quint64(oy / cell));
    const quint64 r1 = std::min(rows, quint64(std::ceil((oy + area.height()) / cell)));
    painter.save();
    painter.setClipRect(area);
    if (c1 > c0 && r1 > r0) {
        std::vector<quint64> rowList, columnList;
        QRectF target;
        if (cell >= 1.0) {
            // One pixel per cell, stretched to the cells' size.
            for (quint64 r = r0; r < r1; ++r)
                rowList.push_back(r);
            for (quint64 c = c0; c < c1; ++c)
                columnList.push_back(c);
            target = QRectF(area.left() + double(c0) * cell - ox, area.top() + double(r0) * cell - oy,
                            double(c1 - c0) * cell, double(r1 - r0) * cell);
        } else {
            // Smaller than a pixel: one cell per pixel, the one under the pixel's centre.
            const int width = int(std::min<double>(area.width(), double(columns) * cell - ox));
            // Only as far as the square reaches: with 0.5-pixel cells, pixel x shows column (x +
            // 0.5) / 0.5, so pixel 0 shows column 1 and pixel 1 column 3.
            const int height = int(std::min<double>(area.height(), double(rows) * cell - oy));
            for (int y = 0; y < height; ++y)
                rowList.push_back(std::min(rows - 1, quint64((oy + y + 0.5) / cell)));
            for (int x = 0; x < width; ++x)
                columnList.push_back(std::min(columns - 1, quint64((ox + x + 0.5) / cell)));
            target = QRectF(area.left(), area.top(), width, height);
        }
        const QImage image = SquarePicture::ColorImage(square, rowList, columnList);
        lastPaintedRows = int(rowList.size());
        lastPaintedColumns = int(columnList.size());
        // Without smoothing, each stretched pixel stays a flat block with sharp edges.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(target, image);

        // Grid lines only from 8-pixel cells; the loops run to c1 and r1 inclusive so the last
        // cell gets its far edge.
        if (cell >= 8.0) {
            painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
            for (quint64 c = c0; c <= c1; ++c) {
                const double x = area.left() + double(c) * cell - ox;
                painter.drawLine(QPointF(x, target.top()), QPointF(x, target.bottom()));
            }
            for (quint64 r = r0; r <= r1; ++r) {
                const double y = area.top() + double(r) * cell - oy;
                painter.drawLine(QPointF(target.left(), y), QPointF(target.right(), y));
            }
        }
        // The genotypes, where they fit.
        if (cell >= line + 2 && cell >= 20.0) {
            for (quint64 r = r0; r < r1; ++r) {
                for (quint64 c = c0; c < c1; ++c) {
                    const QRectF rect(area.left() + double(c) * cell - ox, area.top() + double(r) * cell - oy,
                                      cell, cell);
                    const QString genotype = square.cell(r, c).genotype;
                    // Genotypes wider than the cell less 4 pixels are left out, cell by cell.
                    if (metrics.horizontalAdvance(genotype) > cell - 4)
                        continue;
                    painter.setPen(SquarePicture::TextColorOn(
                        image.pixelColor(cell >= 1.0 ? int(c - c0) : 0, cell >= 1.0 ? int(r - r0) : 0)));
                    painter.drawText(rect, Qt::AlignCenter, genotype);
                }
            }
        }
        // The current cell.
        if (hasFocus() && current.first >= r0 && current.first < r1 && current.second >= c0 &&
            current.second < c1) {
            const QRectF rect(area.left() + double(current.second) * cell - ox,
                              area.top() + double(current.first) * cell - oy, std::max(cell, 3.0),
                              std::max(cell, 3.0));
            painter.setPen(QPen(palette().highlight().color(), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect.adjusted(1, 1, -1, -1));
        }
    }
    painter.restore();

    // The pinned headers: gametes and their shares, where there is room for them.
    const QColor headerColor = palette().button().color();
    // The headers are painted after the clip is restored, so they cover the cells scrolled under
    // them.
    painter.fillRect(QRect(viewportRect.left(), viewportRect.top(), viewportRect.width(), columnHeader),
                     headerColor);
    painter.fillRect(QRect(viewportRect.left(), viewportRect.top(), rowHeader, viewportRect.height()),
                     headerColor);
    painter.setPen(palette().buttonText().color());
    // Header texts only when a cell is a line tall, the same rule as applyHeaders.
    if (cell >= line) {
        painter.save();
        // Clipped to above the cell area, so column texts do not run into the corner over the row
        // header.
        painter.setClipRect(QRect(area.left(), viewportRect.top(), area.width(), columnHeader));
        for (quint64 c = c0; c < c1; ++c) {
            const GeneticSquare::AxisGamete gamete = square.columnGamete(c);
            const QRectF rect(area.left() + double(c) * cell - ox, viewportRect.top() + 2, cell, line);
            painter.drawText(rect, Qt::AlignCenter,
                             metrics.elidedText(gamete.text, Qt::ElideRight, int(cell) - 2));
            painter.drawText(
                rect.translated(0, line), Qt::AlignCenter,
                metrics.elidedText(AxisShare(gamete.probability), Qt::ElideRight, int(cell) - 2));
        }
        painter.restore();
        painter.save();
        painter.setClipRect(QRect(viewportRect.left(), area.top(), rowHeader, area.height()));
        for (quint64 r = r0; r < r1; ++r) {
            const GeneticSquare::AxisGamete gamete = square.rowGamete(r);
            // Gamete text on the left and its share on the right, 6 pixels in from each side,
            // which is the space counted in updateHeaders.
            const QRectF rect(viewportRect.left() + 6, area.top() + double(r) * cell - oy, rowHeader - 12,
                              cell);
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, gamete.text);
            painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, AxisShare(gamete.probability));
        }
        painter.restore();
    }
    painter.setPen(palette().mid().color());
    // Separators one pixel before the cell area mark where the headers end.
    painter.drawLine(area.left() - 1, viewportRect.top(), area.left() - 1, viewportRect.bottom());
    painter.drawLine(viewportRect.left(), area.top() - 1, viewportRect.right(), area.top() - 1);
}
