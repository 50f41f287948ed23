#pragma once
#include "messagebox.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// Puts the seams into test mode for one test case: warnings are recorded, file dialogs take
// queued answers (or cancel), opened URLs are recorded, and the settings store is emptied.
class TestSeams {
public:
    TestSeams();
    ~TestSeams();

    QList<MessageBox::Message> messages() { return MessageBox::takeRecorded(); }
    QList<QUrl> openedUrls() const { return urls; }
    QString tempPath(const QString& name) const { return dir.filePath(name); }

    static void clearSettings();
    static QString readFile(const QString& path);

private:
    QTemporaryDir dir;
    QList<QUrl> urls;
};
