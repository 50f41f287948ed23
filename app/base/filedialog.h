#pragma once
#include <QString>

class QWidget;

// The platform's file dialogs, with a "next answer" hook so that tests never block on them.
namespace FileDialog {

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

// Where "Save As..." starts: the program's folder when a file can be made there, otherwise
// (an installed program) the user's documents folder, or the home folder without one.
QString resultsFolder();
QString resultsFolder(const QString& programFolder);

// Test hooks. The next dialog returns `answer` at once (an empty answer is a cancel).
// In test mode a dialog with no queued answer is cancelled instead of shown.
void setNextAnswer(const QString& answer);
void setTestMode(bool on);
// What the last dialog was asked with (caption, directory, filter), for tests.
struct Request {
    QString caption, dir, filter;
};
Request lastRequest();

} // namespace FileDialog
