#pragma once
#include <QString>

class QPrinter;
class QWidget;

// The platform's print dialog, with a "next answer" hook so that tests never block on it.
namespace PrintDialog {

// Shows the print dialog for `printer`; true when the user chose to print.
bool exec(QWidget* parent, QPrinter& printer, const QString& title);

// Test hooks. The next dialog answers at once: `print` true prints, into `outputFile` (a PDF)
// when one is given. In test mode a dialog with no queued answer is cancelled instead of shown.
void setNextAnswer(bool print, const QString& outputFile = QString());
void setTestMode(bool on);

} // namespace PrintDialog
