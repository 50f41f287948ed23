/*
 * Implements the per-test seams. The TestSeams constructor switches each listed seam into test
 * mode and the destructor switches it back, so one object that lives for a test case brackets that
 * case. TestLanguage installs a translator for its own lifetime. addRows gives data-driven tests
 * one English row and one Russian row.
 */
#include "tests/support/testsupport.h"

#include "app/base/appsettings.h"
#include "app/base/backgroundjob.h"
#include "app/base/filedialog.h"
#include "app/base/printdialog.h"
#include "app/base/recordfile.h"
#include "app/base/urlopener.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

TestSeams::TestSeams() {
    // Recording is switched on first, and then takeRecorded drains anything left over, so
    // messages() reports only this case's warnings.
    MessageBox::setRecording(true);
    MessageBox::takeRecorded();
    FileDialog::setTestMode(true);
    PrintDialog::setTestMode(true);
    // Set to -1 both here and in the destructor, so a value that one test sets does not carry over
    // into the next case.
    SaveProgress::setCancelAtForTests(-1);
    // A calculation ends before the click that started it returns, however long it takes.
    BackgroundJob::setWaitForTests(-1);
    // The handler captures this, so the destructor replaces it with an empty handler before the
    // list goes away.
    UrlOpener::setHandler([this](const QUrl& url) { urls.append(url); });
    AppSettings::setAppDirForTests(QString());
    clearSettings();
}

TestSeams::~TestSeams() {
    MessageBox::takeRecorded();
    FileDialog::setTestMode(false);
    PrintDialog::setTestMode(false);
    SaveProgress::setCancelAtForTests(-1);
    BackgroundJob::setWaitForTests(BackgroundJob::DefaultWait);
    UrlOpener::setHandler({});
    AppSettings::setAppDirForTests(QString());
    clearSettings();
}

// Both the constructor and the destructor call this, so every test starts with an empty store and
// leaves one behind.
void TestSeams::clearSettings() {
    auto settings = AppSettings::open();
    settings->clear();
    settings->sync();
}

// An unopenable file gives an empty string, the same as an empty file. The content is decoded as
// UTF-8.
QString TestSeams::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// An empty language keeps ok true and installs nothing, which is how the English row runs.
// Otherwise ok reports whether the translation loaded, and a failed load installs nothing.
TestLanguage::TestLanguage(const QString& language) {
    if (language.isEmpty())
        return;
    ok = translator.load(AppSettings::translationFile(language));
    if (ok)
        QCoreApplication::installTranslator(&translator);
}

TestLanguage::~TestLanguage() {
    QCoreApplication::removeTranslator(&translator);
}

// The English row carries an empty string, which TestLanguage treats as no translation.
void TestLanguage::addRows() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("Russian") << "ru_RU";
}
