/*
 * Lays out and paints a Punnett square as one picture (a title, the axis captions, the gamete
 * headers, the cells, a legend and a ratio line), then writes it as PNG, SVG or PDF or paints it
 * onto a printed page. LayoutOf measures every text with one fixed font and places each rectangle
 * from the top down. PictureSize, Paint and PaintOnPage each build that layout again, so a
 * picture's size and its drawing come from the same numbers. PaintCells draws either text cells,
 * with genotypes, a grid and gamete headers, or a colour image with one pixel per cell or per
 * sampled cell. Write renders to any device and reports failures through an optional error string;
 * WriteFile wraps it with opening, flushing and closing a file.
 */
#include "pictures/squarepicture.h"

#include "genetics/numberformat.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace SquarePicture {

using GeneticSquare::Square;

// Unpacks a 0xRRGGBB value: bits 16–23 are red, 8–15 green and 0–7 blue. Any top byte is dropped
// and the colour stays opaque; for example 0x336699 gives (0x33, 0x66, 0x99).
QColor ColorOf(quint32 rgb) {
    return QColor(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF);
}

// The channels are weighted in the range 0 to 1. Pure yellow (1, 1, 0) sums to 0.9278 and takes
// black text; pure blue sums to 0.0722 and takes white.
QColor TextColorOn(const QColor& background) {
    // Relative luminance, roughly: light colours take black text, dark ones white.
    const double luminance =
        0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    return luminance > 0.45 ? QColor(Qt::black) : QColor(Qt::white);
}

// Pixel (x, y) is the cell at rows[y] and columns[x]. colorIndices fills the indices row by row,
// so row y starts at y * columns.size(). Empty lists, or an image too large to allocate, give a
// null image that is returned at once.
QImage ColorImage(const Square& square, const std::vector<quint64>& rows,
                  const std::vector<quint64>& columns) {
    QImage image(int(columns.size()), int(rows.size()), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    std::vector<quint32> indices;
    square.colorIndices(rows, columns, indices);
    // The colours of the legend's classes once; further indices (no legend) as they come.
    std::vector<QRgb> colors(size_t(square.legend().size()));
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = 0xFF000000u | square.legend().at(int(i)).color;
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 stores each pixel as a 32-bit QRgb, so a scan line can be written as a QRgb
        // array. The 0xFF alpha byte is set on every value.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const quint32* source = indices.data() + size_t(y) * columns.size();
        for (int x = 0; x < image.width(); ++x) {
            const quint32 index = source[x];
            line[x] =
                index < colors.size() ? colors[index] : 0xFF000000u | GeneticSquare::PaletteColor(index);
        }
    }
    return image;
}

// Turns "9:3:3:1" into "9 : 3 : 3 : 1". At most 32 terms are kept: a ratio of 40 terms shows its
// first 32 followed by " : ...". An empty ratio gives an empty text, and LayoutOf and Paint then
// leave out the ratio line.
QString ReadableRatio(const QString& ratio) {
    if (ratio.isEmpty())
        return QString();
    QStringList terms = ratio.split(QLatin1Char(':'));
    const bool more = terms.size() > 32;
    if (more)
        terms = terms.mid(0, 32);
    QString text = terms.join(QLatin1String(" : "));
    if (more)
        text += QLatin1String(" : ...");
    return text;
}

namespace {

// A gamete's share on an axis, to four digits.
QString Percent(double probability) {
    // Keeps four significant digits: 0.5 gives "50%" and 1/3 gives "33.33%". Very small shares can
    // come out in exponent notation.
    return QString::number(probability * 100.0, 'g', 4) + QLatin1Char('%');
}

// Where everything of the picture goes, in pixels.
struct Layout {
    QFont font, bold;
    int margin = 16;
    int line = 0; // the height of one line of text
    // Set by LayoutOf and read by PaintCells to choose between genotype cells and the colour
    // image.
    bool textCells = false;
    // In colour mode this can drop below 1 pixel when a side has more cells than MaxColorSide;
    // PaintCells then samples the cells.
    double cellWidth = 0, cellHeight = 0;
    int rowHeader = 0, columnHeader = 0; // gamete texts and shares (text cells only)
    int caption = 0;                     // the axis captions
    QRect title, columnCaption, rowCaption, columnHeaders, rowHeaders, cells;
    // Legend
    int legendRows = 0;
    // Classes counted by classCount but without a row of their own; they are summed up on one
    // extra legend line.
    quint64 moreClasses = 0;
    // Legend column widths, each the widest of its bold header and its entries. Paint finds the
    // column edges again from these widths, using the same gaps.
    int swatch = 0, nameWidth = 0, cellsWidth = 0, probabilityWidth = 0, legendRowHeight = 0;
    QRect legend, ratio;
    QString ratioText;
    QSize size;
};

// Places each part below the last, starting at y = margin, and advances y past each one. Every
// text is measured with the same fonts Paint uses, so the rectangles fit what is drawn.
Layout LayoutOf(const Square& square, const Texts& texts) {
    Layout layout;
    layout.font.setFamily(QStringLiteral("DejaVu Sans"));
    layout.font.setPixelSize(13);
    layout.bold = layout.font;
    layout.bold.setBold(true);
    const QFontMetrics metrics(layout.font), boldMetrics(layout.bold);
    layout.line = metrics.height();
    const int gap = 8;
    const quint64 rows = square.rowCount(), columns = square.columnCount();
    // Genotype cells are used only when both sides are at most MaxTextSide. An empty square is in
    // neither mode: its cell sizes stay 0 and the square area is 0 by 0.
    layout.textCells = !square.isEmpty() && rows <= MaxTextSide && columns <= MaxTextSide;

    int y = layout.margin;
    // Measured in bold because Paint draws the title in bold.
    layout.title = QRect(layout.margin, y, boldMetrics.horizontalAdvance(texts.title), layout.line);
    y += layout.line + gap;

    layout.caption = layout.line + 4;
    int squareWidth = 0, squareHeight = 0;
    if (layout.textCells) {
        int rowGametes = 0, shares = 0, columnWidth = 0;
        // A row gamete and its share sit on one line, at the left and the right, so the row header
        // needs the widest of each.
        for (quint64 r = 0; r < rows; ++r) {
            const GeneticSquare::AxisGamete gamete = square.rowGamete(r);
            rowGametes = qMax(rowGametes, metrics.horizontalAdvance(gamete.text));
            shares = qMax(shares, metrics.horizontalAdvance(Percent(gamete.probability)));
        }
        // All columns share one width, which must hold every column gamete, every share and every
        // genotype. This is rows × columns measurements.
        for (quint64 c = 0; c < columns; ++c) {
            const GeneticSquare::AxisGamete gamete = square.columnGamete(c);
            columnWidth = qMax(columnWidth, metrics.horizontalAdvance(gamete.text));
            columnWidth = qMax(columnWidth, metrics.horizontalAdvance(Percent(gamete.probability)));
            for (quint64 r = 0; r < rows; ++r)
                columnWidth = qMax(columnWidth, metrics.horizontalAdvance(square.cell(r, c).genotype));
        }
        // 12 pixels of padding, and never narrower than two lines of height. With a widest text of
        // 30 and a line of 15 this gives max(42, 30) = 42.
        layout.cellWidth = qMax(columnWidth + 12, 2 * layout.line);
        layout.cellHeight = layout.line + 10;
        // The 20 pixels leave room between the gamete and its share, and include the 8 pixels that
        // PaintCells keeps free at the right.
        layout.rowHeader = rowGametes + shares + 20;
        // Two lines of text (the gamete and its share below it) plus 8 pixels.
        layout.columnHeader = 2 * layout.line + 8;
        squareWidth = int(layout.cellWidth * double(columns));
        squareHeight = int(layout.cellHeight * double(rows));
    } else if (!square.isEmpty()) {
        const double side = double(qMax(rows, columns));
        // Up to MaxColorSide cells on a side, each cell takes a whole number of pixels: a side of
        // MaxColorSide / 3 gives 3. A longer side gets a fraction, so the side fits in
        // MaxColorSide pixels: twice MaxColorSide gives 0.5.
        const double pixel = side <= MaxColorSide ? std::floor(MaxColorSide / side) : MaxColorSide / side;
        layout.cellWidth = layout.cellHeight = pixel;
        // Rounded to whole pixels and at least 1, so even a one-cell square has an area to draw.
        squareWidth = qMax(1, int(std::lround(pixel * double(columns))));
        squareHeight = qMax(1, int(std::lround(pixel * double(rows))));
    }
    // The columns' caption above their gametes; the rows' caption in the corner, over the
    // rows' gametes, which make room for it.
    const int rowsCaptionWidth = metrics.horizontalAdvance(texts.rowsCaption) + 8;
    const int columnsCaptionWidth = metrics.horizontalAdvance(texts.columnsCaption);
    // In colour mode rowHeader is still 0 here, so the row header becomes just the caption's
    // width.
    layout.rowHeader = qMax(layout.rowHeader, rowsCaptionWidth);
    const int left = layout.margin;
    layout.columnCaption =
        QRect(left + layout.rowHeader, y, qMax(squareWidth, columnsCaptionWidth), layout.caption);
    y += layout.caption;
    layout.columnHeaders = QRect(left + layout.rowHeader, y, squareWidth, layout.columnHeader);
    // Sits on the bottom line of the column-header band, in the corner left of the column gametes
    // and just above the row gametes.
    layout.rowCaption =
        QRect(left, y + layout.columnHeader - layout.caption, layout.rowHeader, layout.caption);
    y += layout.columnHeader;
    layout.rowHeaders = QRect(left, y, layout.rowHeader, squareHeight);
    layout.cells = QRect(left + layout.rowHeader, y, squareWidth, squareHeight);
    y += squareHeight + 2 * gap;

    // The legend: a swatch, the class, its cells and its probability; a header line first.
    const QVector<GeneticSquare::SquareClass>& classes = square.legend();
    // The legend shows at most MaxLegendRows classes. classCount can be larger than the legend,
    // and every class left over counts in moreClasses.
    layout.legendRows = qMin(classes.size(), MaxLegendRows);
    layout.moreClasses = square.classCount() > quint64(layout.legendRows)
                             ? square.classCount() - quint64(layout.legendRows)
                             : 0;
    layout.swatch = layout.line;
    layout.legendRowHeight = layout.line + 6;
    layout.nameWidth = boldMetrics.horizontalAdvance(texts.classHeader);
    layout.cellsWidth = boldMetrics.horizontalAdvance(texts.cellsHeader);
    layout.probabilityWidth = boldMetrics.horizontalAdvance(texts.probabilityHeader);
    for (int i = 0; i < layout.legendRows; ++i) {
        const GeneticSquare::SquareClass& entry = classes.at(i);
        layout.nameWidth = qMax(layout.nameWidth, metrics.horizontalAdvance(square.className(entry)));
        layout.cellsWidth = qMax(layout.cellsWidth, metrics.horizontalAdvance(QString::number(entry.cells)));
        layout.probabilityWidth =
            qMax(layout.probabilityWidth, metrics.horizontalAdvance(FormatNumber(entry.probability * 100.0)));
    }
    // One header line, one line for each shown class, and one more when some classes are left out.
    const int legendLines = 1 + layout.legendRows + (layout.moreClasses > 0 ? 1 : 0);
    // The order is swatch, gap, names, two gaps, cells, two gaps, probability. Paint finds its
    // column edges with the same sums, so any change must be made in both.
    int legendWidth = layout.swatch + gap + layout.nameWidth + 2 * gap + layout.cellsWidth + 2 * gap +
                      layout.probabilityWidth;
    if (layout.moreClasses > 0)
        legendWidth = qMax(legendWidth, layout.swatch + gap +
                                            metrics.horizontalAdvance(texts.moreClasses(layout.moreClasses)));
    layout.legend = QRect(layout.margin, y, legendWidth, legendLines * layout.legendRowHeight);
    y += layout.legend.height() + gap;
    layout.ratioText = ReadableRatio(square.ratio());
    if (!layout.ratioText.isEmpty()) {
        const QString ratio = texts.ratioLabel + QLatin1Char(' ') + layout.ratioText;
        layout.ratio = QRect(layout.margin, y, boldMetrics.horizontalAdvance(ratio), layout.line);
        y += layout.line + gap;
    }
    // QRect::right() is left + width - 1, hence the + 1 before the right margin. With no ratio its
    // rectangle stays null and counts as 0.
    const int width =
        qMax(qMax(qMax(layout.title.right(), layout.cells.right()), layout.columnCaption.right()),
             qMax(layout.legend.right(), layout.ratio.isNull() ? 0 : layout.ratio.right())) +
        1 + layout.margin;
    // y ends with one gap after the last part. Taking it off and adding the margin makes the
    // bottom margin equal the top one.
    layout.size = QSize(width, y - gap + layout.margin);
    return layout;
}

void PaintCells(QPainter& painter, const Square& square, const Layout& layout) {
    const quint64 rows = square.rowCount(), columns = square.columnCount();
    if (square.isEmpty())
        return;
    if (!layout.textCells) {
        // One pixel per cell, or per group of cells when the square is larger than the
        // picture; scaled up by whole pixels without smoothing.
        const int width = layout.cells.width(), height = layout.cells.height();
        // Sampling happens only when a cell is below one pixel, that is when a side exceeds
        // MaxColorSide.
        const bool sampled = layout.cellWidth < 1.0;
        std::vector<quint64> rowList, columnList;
        // When sampling, each pixel row of the area takes square row r * rows / imageRows. With
        // 3000 rows over 1000 pixels, pixels 0, 1 and 999 show rows 0, 3 and 2997; qMin keeps the
        // index below rows.
        const quint64 imageRows = sampled ? quint64(height) : rows;
        const quint64 imageColumns = sampled ? quint64(width) : columns;
        for (quint64 r = 0; r < imageRows; ++r)
            rowList.push_back(sampled ? qMin(rows - 1, r * rows / imageRows) : r);
        for (quint64 c = 0; c < imageColumns; ++c)
            columnList.push_back(sampled ? qMin(columns - 1, c * columns / imageColumns) : c);
        QImage image = ColorImage(square, rowList, columnList);
        // Without sampling the image has one pixel per cell. It is enlarged with nearest-neighbour
        // scaling to the area, and the same call absorbs any difference left by rounding.
        if (image.size() != layout.cells.size())
            image = image.scaled(layout.cells.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawImage(layout.cells.topLeft(), image);
        return;
    }
    painter.setFont(layout.font);
    std::vector<quint64> rowList(rows), columnList(columns);
    std::iota(rowList.begin(), rowList.end(), quint64(0));
    std::iota(columnList.begin(), columnList.end(), quint64(0));
    std::vector<quint32> indices;
    // One call fetches every cell's colour index, in row order, so cell (r, c) is at index r *
    // columns + c.
    square.colorIndices(rowList, columnList, indices);
    for (quint64 r = 0; r < rows; ++r) {
        for (quint64 c = 0; c < columns; ++c) {
            const GeneticSquare::Cell cell = square.cell(r, c);
            const QRectF rect(layout.cells.left() + double(c) * layout.cellWidth,
                              layout.cells.top() + double(r) * layout.cellHeight, layout.cellWidth,
                              layout.cellHeight);
            // Text cells take every colour from PaletteColor, unlike ColorImage, which takes the
            // legend's colours first.
            const QColor color = ColorOf(GeneticSquare::PaletteColor(indices[size_t(r * columns + c)]));
            painter.fillRect(rect, color);
            painter.setPen(TextColorOn(color));
            painter.drawText(rect, Qt::AlignCenter, cell.genotype);
        }
    }
    // The grid over the colours.
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    // rows + 1 lines, so the outer border is drawn as well; the columns below work the same way.
    for (quint64 r = 0; r <= rows; ++r) {
        const double yLine = layout.cells.top() + double(r) * layout.cellHeight;
        painter.drawLine(QPointF(layout.cells.left(), yLine),
                         QPointF(layout.cells.left() + layout.cells.width(), yLine));
    }
    for (quint64 c = 0; c <= columns; ++c) {
        const double xLine = layout.cells.left() + double(c) * layout.cellWidth;
        painter.drawLine(QPointF(xLine, layout.cells.top()),
                         QPointF(xLine, layout.cells.top() + layout.cells.height()));
    }
    // The gametes and their shares.
    painter.setPen(Qt::black);
    for (quint64 c = 0; c < columns; ++c) {
        const GeneticSquare::AxisGamete gamete = square.columnGamete(c);
        // Each column header has two lines: the gamete in bold, and below it, one line plus 2
        // pixels lower, its share.
        const QRectF rect(layout.columnHeaders.left() + double(c) * layout.cellWidth,
                          layout.columnHeaders.top(), layout.cellWidth, layout.line + 2);
        painter.setFont(layout.bold);
        painter.drawText(rect, Qt::AlignCenter, gamete.text);
        painter.setFont(layout.font);
        painter.drawText(rect.translated(0, layout.line + 2), Qt::AlignCenter, Percent(gamete.probability));
    }
    for (quint64 r = 0; r < rows; ++r) {
        const GeneticSquare::AxisGamete gamete = square.rowGamete(r);
        const QRectF rect(layout.rowHeaders.left(), layout.rowHeaders.top() + double(r) * layout.cellHeight,
                          layout.rowHeaders.width() - 8, layout.cellHeight);
        painter.setFont(layout.bold);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, gamete.text);
        painter.setFont(layout.font);
        painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, Percent(gamete.probability));
    }
}

} // namespace

// Builds the whole layout; in text mode that measures every cell's genotype.
QSize PictureSize(const Square& square, const Texts& texts) {
    return LayoutOf(square, texts).size;
}

// Saves and restores the painter, so the caller's pen, font and transform are as they were
// afterwards. The white fill covers exactly the picture's size from the origin.
void Paint(QPainter& painter, const Square& square, const Texts& texts) {
    const Layout layout = LayoutOf(square, texts);
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), layout.size), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(layout.bold);
    painter.drawText(layout.title, Qt::AlignLeft | Qt::AlignVCenter, texts.title);

    painter.setFont(layout.font);
    painter.drawText(layout.columnCaption, Qt::AlignLeft | Qt::AlignVCenter, texts.columnsCaption);
    painter.drawText(layout.rowCaption, Qt::AlignLeft | Qt::AlignVCenter, texts.rowsCaption);
    PaintCells(painter, square, layout);

    // The legend.
    const QVector<GeneticSquare::SquareClass>& classes = square.legend();
    const int gap = 8;
    // Names are left-aligned from nameLeft; the cell counts and probabilities are right-aligned to
    // their columns' right edges.
    const int nameLeft = layout.legend.left() + layout.swatch + gap;
    const int cellsRight = nameLeft + layout.nameWidth + 2 * gap + layout.cellsWidth;
    const int probabilityRight = cellsRight + 2 * gap + layout.probabilityWidth;
    int y = layout.legend.top();
    // Takes y by reference, so each call uses the row that the loop below has reached.
    const auto rowRect = [&](int left, int right) {
        return QRect(left, y, right - left, layout.legendRowHeight);
    };
    painter.setPen(Qt::black);
    painter.setFont(layout.bold);
    painter.drawText(rowRect(nameLeft, nameLeft + layout.nameWidth), Qt::AlignLeft | Qt::AlignVCenter,
                     texts.classHeader);
    painter.drawText(rowRect(cellsRight - layout.cellsWidth, cellsRight), Qt::AlignRight | Qt::AlignVCenter,
                     texts.cellsHeader);
    painter.drawText(rowRect(probabilityRight - layout.probabilityWidth, probabilityRight),
                     Qt::AlignRight | Qt::AlignVCenter, texts.probabilityHeader);
    painter.setFont(layout.font);
    for (int i = 0; i < layout.legendRows; ++i) {
        // The first step moves past the header line before the first class.
        y += layout.legendRowHeight;
        const GeneticSquare::SquareClass& entry = classes.at(i);
        // Centred in the row: with a row height of line + 6 and a swatch one line high, it sits 3
        // pixels down.
        const QRect swatch(layout.legend.left(), y + (layout.legendRowHeight - layout.swatch) / 2,
                           layout.swatch, layout.swatch);
        painter.fillRect(swatch, ColorOf(entry.color));
        painter.setPen(QColor(64, 64, 64));
        // A one-pixel pen draws a rectangle one pixel wider and taller than it is given, so
        // shrinking by one keeps the outline on the swatch.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(rowRect(nameLeft, nameLeft + layout.nameWidth), Qt::AlignLeft | Qt::AlignVCenter,
                         square.className(entry));
        painter.drawText(rowRect(cellsRight - layout.cellsWidth, cellsRight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(entry.cells));
        painter.drawText(rowRect(probabilityRight - layout.probabilityWidth, probabilityRight),
                         Qt::AlignRight | Qt::AlignVCenter, FormatNumber(entry.probability * 100.0));
    }
    if (layout.moreClasses > 0) {
        y += layout.legendRowHeight;
        // Spans to the legend's right edge, which LayoutOf widened to fit this text.
        painter.drawText(rowRect(nameLeft, layout.legend.right()), Qt::AlignLeft | Qt::AlignVCenter,
                         texts.moreClasses(layout.moreClasses));
    }
    if (!layout.ratioText.isEmpty()) {
        painter.setFont(layout.bold);
        painter.drawText(layout.ratio, Qt::AlignLeft | Qt::AlignVCenter,
                         texts.ratioLabel + QLatin1Char(' ') + layout.ratioText);
    }
    painter.restore();
}

// The suffix is lower-cased, so "a.SVG" gives Svg. An unknown or missing suffix falls back to Png,
// with *known set to false when known is given.
Format FormatOfPath(const QString& path, bool* known) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (known)
        *known = suffix == QLatin1String("png") || suffix == QLatin1String("svg") ||
                 suffix == QLatin1String("pdf");
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return Format::Png;
}

namespace {

// Only a file device can report failure here. Any other device, such as a QBuffer, never counts as
// failed, and error is filled only on failure.
bool DeviceFailed(QIODevice& device, QString* error) {
    auto* file = qobject_cast<QFileDevice*>(&device);
    if (file == nullptr || file->error() == QFileDevice::NoError)
        return false;
    if (error)
        *error = file->errorString();
    return true;
}

} // namespace

bool Write(const Square& square, const Texts& texts, Format format, QIODevice& device, QString* error) {
    const QSize size = PictureSize(square, texts);
    switch (format) {
    case Format::Png: {
        // A null image means the size could not be allocated.
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) {
            if (error)
                *error = QStringLiteral("not enough memory for the picture");
            return false;
        }
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is saved.
            QPainter painter(&image);
            Paint(painter, square, texts);
        }
        if (!image.save(&device, "PNG")) {
            // The file's own error comes first, then the device's error text, then a general
            // message.
            if (!DeviceFailed(device, error) && error)
                *error =
                    device.errorString().isEmpty() ? QStringLiteral("write failed") : device.errorString();
            return false;
        }
        break;
    }
    case Format::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        // The size and the view box are both the layout's pixel size, so one SVG unit is one
        // layout pixel at 96 dpi.
        generator.setResolution(96);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(texts.title);
        QPainter painter;
        if (!painter.begin(&generator)) {
            if (error)
                *error =
                    device.errorString().isEmpty() ? QStringLiteral("write failed") : device.errorString();
            return false;
        }
        Paint(painter, square, texts);
        painter.end();
        break;
    }
    case Format::Pdf: {
        QPdfWriter writer(&device);
        writer.setResolution(96);
        // A page in points at 72 per inch holds the picture at 96 pixels per inch, so 960 pixels
        // become 720 points. ExactMatch keeps this custom size rather than moving to a standard
        // page.
        writer.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / 96.0, size.height() * 72.0 / 96.0),
                                     QPageSize::Point, QString(), QPageSize::ExactMatch));
        // No margins, so the picture fills the page exactly.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(texts.title);
        writer.setCreator(QStringLiteral("Vexora Punnett Square Calculator"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error =
                    device.errorString().isEmpty() ? QStringLiteral("write failed") : device.errorString();
            return false;
        }
        Paint(painter, square, texts);
        painter.end();
        break;
    }
    }
    // The SVG and PDF cases do not check the device after painting, so a file device's error state
    // is the last check for every format.
    return !DeviceFailed(device, error);
}

// Truncate replaces any old content. Write's error is passed on as it is.
bool WriteFile(const Square& square, const Texts& texts, Format format, const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!Write(square, texts, format, file, error))
        return false;
    if (!file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.close();
    // Closing writes out anything still buffered, so the file's error state is checked again after
    // it.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// A scale of deviceDpi / 96 prints the picture at its own size. At 600 dpi, an 800 × 600 picture
// on a 4800 × 6000 page gets min(6.25, 6, 10) = 6, so the width sets it.
void PaintOnPage(QPainter& painter, const QRect& page, double deviceDpi, const Square& square,
                 const Texts& texts) {
    const QSize size = PictureSize(square, texts);
    // An empty picture or page draws nothing and leaves the painter as it was.
    if (size.isEmpty() || page.isEmpty())
        return;
    // Its own size on paper (96 pixels an inch), smaller when the page is smaller.
    const double scale = std::min(
        {deviceDpi / 96.0, page.width() / double(size.width()), page.height() / double(size.height())});
    painter.save();
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    Paint(painter, square, texts);
    painter.restore();
}

} // namespace SquarePicture
