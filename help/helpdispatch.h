#pragma once
class QWidget;

// The "Tutorial" action: opens the built-in help window or hands the compiled HTML help
// to the desktop, as the stored help format says. Throws on failure; the caller guards.
namespace HelpDispatch {
void showTutorial(QWidget* mainWindow);
}
