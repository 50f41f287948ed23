#pragma once
#include "genetics/punnettsquare.h"

#include <QAbstractScrollArea>
#include <QString>

#include <memory>

// The Punnett square on the page: a scroll area that paints only the cells in sight, with
// the row and column gametes pinned at the left and the top like a spreadsheet's headers
// (each gamete with its share). Each cell is filled with its class's colour and shows its
// genotype when the zoom leaves room for it; a tooltip names the genotype, the class and the
// probability. Ctrl+wheel, Ctrl++ and Ctrl+- zoom, fitToWindow() shows the whole square, and
// the arrow keys (with Page Up/Down, Home/End, Ctrl+Home/End) move a current cell.
class PunnettSquareView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PunnettSquareView(QWidget* parent = nullptr);

    // The square to show (shared with its owner), or none. The view starts fitted.
    void setSquare(std::shared_ptr<const GeneticSquare::Square> square);
    // A text shown in place of a square (a refusal), or empty.
    void setPlaceholderText(const QString& text);
    QString placeholderText() const { return placeholder; }
    std::shared_ptr<const GeneticSquare::Square> square() const { return shown; }

    // The width and height of one cell, in pixels.
    double cellSize() const { return cell; }
    void setCellSize(double size);
    double minimumCellSize() const;
    static constexpr double MaxCellSize = 160.0;

    quint64 currentRow() const { return current.first; }
    quint64 currentColumn() const { return current.second; }
    void setCurrentCell(quint64 row, quint64 column);

    // The text of a cell's tooltip: genotype, class and probability.
    QString cellToolTip(quint64 row, quint64 column) const;
    // Where a cell is drawn in the viewport (it may lie outside it).
    QRectF cellRect(quint64 row, quint64 column) const;
    // The cell under a point of the viewport; false over the headers or outside the square.
    bool cellAt(const QPoint& viewportPoint, quint64* row, quint64* column) const;

    // The cells painted by the last paint: how many rows and columns of them (for tests and
    // benchmarks; a paint never asks for more than these).
    int paintedRows() const { return lastPaintedRows; }
    int paintedColumns() const { return lastPaintedColumns; }

    // Paints the viewport into `painter` as a paint event would (for benchmarks and tests).
    void paintViewport(QPainter& painter, const QRect& area);

public slots:
    void zoomIn();
    void zoomOut();
    void fitToWindow();

signals:
    void currentCellChanged(quint64 row, quint64 column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void zoomAt(double factor, const QPointF& anchor);
    void updateHeaders();
    // The headers take the gametes' texts while the cells are at least a line of text high,
    // else they are thin strips.
    void applyHeaders();
    double fitSize(bool textHeaders) const;
    void updateScrollBars();
    void ensureCurrentVisible();
    double offsetX() const;
    double offsetY() const;
    void setOffsets(double x, double y);
    QRect cellArea() const; // the viewport without the headers

    std::shared_ptr<const GeneticSquare::Square> shown;
    QString placeholder;
    double cell = 24.0;
    bool fitted = true;                          // follows the window's size until zoomed by hand
    int rowHeader = 0, columnHeader = 0;         // as shown
    int textRowHeader = 0, textColumnHeader = 0; // with the gametes' texts
    double scrollUnit = 1.0; // pixels per scroll bar step (more than 1 for very large squares)
    std::pair<quint64, quint64> current{0, 0};
    int lastPaintedRows = 0, lastPaintedColumns = 0;
};
