/*
 * Shows help pages in a text browser: loadResource sends "qthelp" URLs to the help engine and
 * everything else to QTextBrowser, the two font slots step the size by one unit within fixed
 * bounds, and print goes through one process-wide dialog runner that setPrintDialogRunner can
 * replace.
 */
#include "help/helpbrowser.h"

#include <QHelpEngine>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// Point sizes stay within 8..14, pixel sizes within 10..20.
constexpr int minPointSize = 8;
constexpr int maxPointSize = 14;
constexpr int minPixelSize = 10;
constexpr int maxPixelSize = 20;

// A function-local static, so every browser shares the one runner; while it is empty, print()
// falls back to exec().
HelpBrowser::PrintDialogRunner& printDialogRunner() {
    static HelpBrowser::PrintDialogRunner runner;
    return runner;
}
} // namespace

HelpBrowser::HelpBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), helpEngine(engine) {}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // Without an engine, a help URL yields an empty byte array and the page comes up blank.
    if (name.scheme() == QLatin1String("qthelp"))
        return QVariant(helpEngine ? helpEngine->fileData(name) : QByteArray());
    return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::setPrintDialogRunner(PrintDialogRunner runner) {
    printDialogRunner() = std::move(runner);
}

void HelpBrowser::increaseFont() {
    QFont f = font();
    // A point size of -1 means the font is sized in pixels, so the pixel branch runs instead; at
    // 14 points the size stays at 14.
    if (f.pointSize() != -1) {
        if (f.pointSize() < maxPointSize)
            f.setPointSize(f.pointSize() + 1);
    } else if (f.pixelSize() < maxPixelSize) {
        f.setPixelSize(f.pixelSize() + 1);
    }
    setFont(f);
}

void HelpBrowser::reduceFont() {
    QFont f = font();
    if (f.pointSize() != -1) {
        if (f.pointSize() > minPointSize)
            f.setPointSize(f.pointSize() - 1);
    } else if (f.pixelSize() > minPixelSize) {
        f.setPixelSize(f.pixelSize() - 1);
    }
    setFont(f);
}

void HelpBrowser::print() {
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Send to printer"));
    const int result = printDialogRunner() ? printDialogRunner()(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    // The page is always A4 and uses the whole sheet, whatever was chosen in the dialog.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    document()->print(&printer);
}
