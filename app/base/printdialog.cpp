/*
 * Shows the print dialog unless a queued test answer or test mode decides instead; a queued answer
 * applies even outside test mode.
 */
#include "app/base/printdialog.h"

#include <QList>
#include <QPrintDialog>
#include <QPrinter>

namespace {

struct Answer {
    bool print = false;
    QString outputFile;
};

bool testMode = false;

QList<Answer>& answers() {
    static QList<Answer> list;
    return list;
}

} // namespace

namespace PrintDialog {

bool exec(QWidget* parent, QPrinter& printer, const QString& title) {
    if (!answers().isEmpty()) {
        const Answer answer = answers().takeFirst();
        // Printing without a file name leaves the printer's output settings as they were.
        if (answer.print && !answer.outputFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(answer.outputFile);
        }
        return answer.print;
    }
    if (testMode)
        return false;
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

void setNextAnswer(bool print, const QString& outputFile) {
    answers().append(Answer{print, outputFile});
}

void setTestMode(bool on) {
    testMode = on;
    // Only switching test mode off clears leftover answers.
    if (!on)
        answers().clear();
}

} // namespace PrintDialog
