#pragma once
#include "app/base/messagebox.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>

// Puts the seams into test mode for one test case: warnings are recorded, file and print
// dialogs take queued answers (or cancel), opened URLs are recorded, the settings store is
// emptied, and a page's calculation ends before the action that started it returns.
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

// The language of the pages for one test case: the translation of `language` ("ru_RU"; empty
// for English) stays installed until this is destroyed.
class TestLanguage {
public:
    explicit TestLanguage(const QString& language);
    ~TestLanguage();

    // False when the translation of a language could not be loaded.
    bool loaded() const { return ok; }

    // A "language" column with the rows English and Russian.
    static void addRows();

private:
    QTranslator translator;
    bool ok = true;
};
