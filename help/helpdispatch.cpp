/*
 * Chooses how the tutorial opens. A stored "qhc" format opens a new built-in help window;
 * otherwise the compiled help for the stored language goes to the desktop through UrlOpener, or,
 * if that file is missing, to a help window titled with its name.
 */
#include "help/helpdispatch.h"

#include "app/base/appsettings.h"
#include "help/helpwindow.h"
#include "app/base/urlopener.h"

#include <QFileInfo>

namespace HelpDispatch {

void showTutorial(QWidget* mainWindow) { showTutorial(mainWindow, QString()); }

void showTutorial(QWidget* mainWindow, const QString& chapter) {
    auto settings = AppSettings::open();
    const QString format = AppSettings::value(*settings, AppSettings::Key::HelpFormat).toString();
    if (format == QLatin1String("qhc")) {
        // A new window each time; it lives as a child of the main window.
        auto* window = chapter.isEmpty() ? new HelpWindow(mainWindow) : new HelpWindow(mainWindow, chapter);
        window->show();
        return;
    }
    const QString language = AppSettings::value(*settings, AppSettings::Key::Language).toString();
    settings.reset();
    // For the language "ru_RU" this tries ".../Help/PunnettSquareCalculatorHelp_ru_RU.chm" before
    // the language-neutral file.
    const QUrl url = compiledHelpUrl(AppSettings::appDir(), language);
    if (!QFileInfo::exists(url.toLocalFile())) {
        // Given a path that does not exist, the window shows no contents and only names the file
        // in its title.
        auto* window = new HelpWindow(url.toLocalFile(), mainWindow);
        window->show();
        return;
    }
    UrlOpener::open(url);
}

QUrl compiledHelpUrl(const QString& appDir, const QString& language) {
    const QString localized =
        appDir + QStringLiteral("/Help/PunnettSquareCalculatorHelp_") + language + QStringLiteral(".chm");
    if (QFileInfo::exists(localized))
        return QUrl::fromLocalFile(localized);
    return QUrl::fromLocalFile(appDir + QStringLiteral("/Help/PunnettSquareCalculatorHelp.chm"));
}

} // namespace HelpDispatch
