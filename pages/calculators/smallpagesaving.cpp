/*
 * Shared saving for the small calculator pages. saveToFile asks for a name, stores it as the
 * page's path and calls the page's AppendToFile, which in turn calls appendToFile here with a
 * writer lambda. appendToFile opens the record, shows progress over three steps and warns when the
 * write fails.
 */
#include "pages/calculators/smallpagesaving.h"

#include "app/base/filedialog.h"
#include "app/base/messagebox.h"
#include "app/base/qextwidget.h"
#include "app/base/recordfile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <memory>

namespace SmallPageSaving {

void saveToFile(QExtWidget* page, const Titles& titles) {
    runGuarded(page, titles.saveGuard, [&] {
        const QString name = FileDialog::getSaveFileName(
            page, QCoreApplication::translate("SmallPageSaving", "Save to file"), FileDialog::resultsFolder(),
            QCoreApplication::translate("SmallPageSaving", "Saving files (*.txt)"));
        if (name.isEmpty())
            return;
        page->SetFilePath(name);
        // A virtual call, so the page's own AppendToFile writes the record.
        page->AppendToFile();
    });
}

void appendToFile(QExtWidget* page, const Titles& titles,
                  const std::function<void(QTextStream&, const std::function<void(int)>&)>& write) {
    runGuarded(page, titles.appendGuard, [&] {
        const QString path = page->GetFilePath();
        if (path.isEmpty())
            return;
        // Stays null when appendRecord never calls back, so the cleanup below is skipped.
        std::unique_ptr<SaveProgress> progress;
        // The progress dialog appears only once the file is open.
        const AppendStatus status = appendRecord(path, [&](QTextStream& stream) {
            progress = std::make_unique<SaveProgress>(
                page, QCoreApplication::translate("SmallPageSaving", "Saving file..."),
                QCoreApplication::translate("SmallPageSaving", "Cancel"), 3);
            // Each line the writer reports moves the dialog toward its maximum of 3.
            write(stream, [&](int line) { progress->setValue(line); });
        });
        if (progress) {
            progress->processEvents();
            // Cancelling changes nothing: the record is complete by now.
            (void)progress->wasCanceled();
            progress.reset();
        }
        // The warning names the path, followed by the error text from appendRecord.
        if (!status.ok())
            MessageBox::warning(page, titles.writeFailed,
                                QStringLiteral("Cannot write file: ") + path + QStringLiteral(" ") +
                                    status.errorString);
    });
}

} // namespace SmallPageSaving
