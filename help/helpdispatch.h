#pragma once
#include <QString>
#include <QUrl>

class QWidget;

// The "Tutorial" action: opens the built-in help window or hands the compiled HTML help
// to the desktop, as the stored help format says. Throws on failure; the caller guards.
namespace HelpDispatch {
// A compiled HTML help file that is missing is not handed to the desktop: the help window
// says "File doesn't exist: " with its name instead.
void showTutorial(QWidget* mainWindow);
// The same, the built-in help window opening on a chapter of the manual ("Find.html").
void showTutorial(QWidget* mainWindow, const QString& chapter);

// The compiled HTML help for a language under an application directory:
// appDir + "/Help/PunnettSquareCalculatorHelp_" + language + ".chm" when that file exists,
// otherwise the language-neutral appDir + "/Help/PunnettSquareCalculatorHelp.chm".
// Built as a local-file URL, so "#" or "?" in the folder names stay part of the path.
QUrl compiledHelpUrl(const QString& appDir, const QString& language);
} // namespace HelpDispatch
