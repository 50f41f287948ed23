#pragma once
#include "genetics/punnettsquare.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QIODevice;
class QPainter;

// Pictures of a Punnett square: the colours of any part of it for a view, and the whole
// square with its axes and legend as a PNG, SVG or PDF file or on a printed page. Used by the
// Punnett page and by `punnett square`; QtGui and Qt SVG only.
namespace SquarePicture {

QColor ColorOf(quint32 rgb);
// Black or white, whichever stands out more on `background`.
QColor TextColorOn(const QColor& background);

// The colours of the cells (rows[i], columns[j]), one pixel each, row by row.
QImage ColorImage(const GeneticSquare::Square& square, const std::vector<quint64>& rows,
                  const std::vector<quint64>& columns);

// The gametes of the square whose cells still show their genotypes in a picture; a larger
// square is drawn in colours only, at most MaxColorSide pixels a side.
constexpr quint64 MaxTextSide = 64;
constexpr int MaxColorSide = 2048;
// The legend lists at most this many classes, then how many more there are.
constexpr int MaxLegendRows = 64;

// The texts of a picture, in the caller's language.
struct Texts {
    QString title; // the cross, "AaBb x AaBb"
    QString rowsCaption = QStringLiteral("Gametes of genotype 1");
    QString columnsCaption = QStringLiteral("Gametes of genotype 2");
    QString classHeader = QStringLiteral("Class");
    QString cellsHeader = QStringLiteral("Cells");
    QString probabilityHeader = QStringLiteral("Probability (%)");
    QString ratioLabel = QStringLiteral("Ratio:");
    // The last line of a legend too long to list whole: how many classes it leaves out.
    std::function<QString(quint64)> moreClasses = [](quint64 count) {
        return QStringLiteral("%1 more classes").arg(count);
    };
};

// The ratio for reading: "9 : 3 : 3 : 1", its first 32 terms and " : ..." when it has more.
QString ReadableRatio(const QString& ratio);

// The size of the picture in pixels (at 96 dots per inch) and the picture itself, painted
// from the painter's origin.
QSize PictureSize(const GeneticSquare::Square& square, const Texts& texts);
void Paint(QPainter& painter, const GeneticSquare::Square& square, const Texts& texts);

enum class Format { Png, Svg, Pdf };
// The format of a file name by its suffix (case ignored); Png when it has none of the three.
Format FormatOfPath(const QString& path, bool* known = nullptr);

// Writes the picture; false with the reason in `error` when the device cannot be written.
bool Write(const GeneticSquare::Square& square, const Texts& texts, Format format, QIODevice& device,
           QString* error = nullptr);
bool WriteFile(const GeneticSquare::Square& square, const Texts& texts, Format format, const QString& path,
               QString* error = nullptr);

// The picture on a page (a printer): scaled down to fit `page` (device pixels) when larger.
void PaintOnPage(QPainter& painter, const QRect& page, double deviceDpi, const GeneticSquare::Square& square,
                 const Texts& texts);

} // namespace SquarePicture
