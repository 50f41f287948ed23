/*
 * Wraps the platform's open and save dialogs. Each call first records its request, then takes the
 * next queued test answer or, in test mode, an empty cancel; only otherwise does it show a real
 * dialog. resultsFolder() picks the first usable place among the program folder, the documents
 * folder and the home folder.
 */
#include "app/base/filedialog.h"

#include "app/base/appsettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QStringList>

namespace {
bool testMode = false;
QStringList& answers() {
    static QStringList list;
    return list;
}
FileDialog::Request& last() {
    static FileDialog::Request r;
    return r;
}

// Queued answers win even outside test mode; an empty queue in test mode gives an empty string,
// read as a cancel.
bool takeAnswer(QString* out) {
    if (!answers().isEmpty()) {
        *out = answers().takeFirst();
        return true;
    }
    if (testMode) {
        out->clear();
        return true;
    }
    return false;
}
} // namespace

namespace FileDialog {

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    // Recorded even when a queued answer is returned, so tests can check what was asked.
    last() = {caption, dir, filter};
    QString answer;
    if (takeAnswer(&answer))
        return answer;
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr, QFileDialog::Options());
}

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    last() = {caption, dir, filter};
    QString answer;
    if (takeAnswer(&answer))
        return answer;
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, nullptr, QFileDialog::Options());
}

QString resultsFolder() { return resultsFolder(AppSettings::appDir()); }

QString resultsFolder(const QString& programFolder) {
    // Permission bits do not tell (an administrator may write anywhere, a read-only medium
    // refuses everyone): a file that can be made there can be saved there.
    if (QFileInfo(programFolder).isDir()) {
        QTemporaryFile probe(QDir(programFolder).filePath(QStringLiteral("probe-XXXXXX")));
        // The probe file is removed when it goes out of scope.
        if (probe.open())
            return programFolder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void setNextAnswer(const QString& answer) { answers().append(answer); }
void setTestMode(bool on) {
    // Turning test mode off drops any answers left in the queue; turning it on keeps them.
    testMode = on;
    if (!on)
        answers().clear();
}
Request lastRequest() { return last(); }

} // namespace FileDialog
