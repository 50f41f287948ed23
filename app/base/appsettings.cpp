/*
 * Keeps one table row per Key, giving each setting its store name, default and a reader that
 * checks what the store holds. value() looks up the row and returns the default when the name is
 * absent or the reader gives an invalid QVariant. Each call without an explicit store opens a
 * fresh QSettings from the organization and application names. appDir() can be redirected for
 * tests, and translationFile() builds paths under it.
 */
#include "app/base/appsettings.h"

#include <QCoreApplication>
#include <QLocale>

namespace AppSettings {

namespace {

// One stored value: its key, its default, and what a stored value gives (an invalid QVariant
// when it cannot be used, and the default takes its place).
struct Setting {
    Key key;
    const char* name;
    QVariant (*fallback)();
    QVariant (*read)(const QVariant& stored);
};

QVariant asText(const QVariant& stored) { return stored.toString(); }
QVariant asBool(const QVariant& stored) { return stored.toBool(); }

// A whole number within [Minimum, Maximum] (the range of the spin box that shows it).
template <qlonglong Minimum, qlonglong Maximum>
QVariant asNumber(const QVariant& stored) {
    // Example: a stored "150" for PunnettLettersPerAllele fails the 1..99 check and "abc" fails
    // toLongLong, so both give an invalid QVariant and value() returns the default 1.
    bool ok = false;
    const qlonglong number = stored.toLongLong(&ok);
    return ok && number >= Minimum && number <= Maximum ? QVariant(int(number)) : QVariant();
}

QVariant systemLanguage() { return QLocale::system().name(); }
QVariant qhc() { return QStringLiteral("qhc"); }
QVariant phenotypes() { return QStringLiteral("Phenotypes"); }
QVariant no() { return false; }
QVariant one() { return 1; }
QVariant zero() { return 0; }

// The rows must stay in Key's order, because setting() indexes this array by the enum's integer
// value.
const Setting settings[] = {
    {Key::Language, "punnett/Language", systemLanguage, asText},
    {Key::HelpFormat, "punnett/HelpFormat", qhc, asText},
    {Key::TraitsPhenotypesWithGenotypes, "punnett/TraitsPhenotypesWithGenotypes", no, asBool},
    {Key::PunnettType, "punnett/Type", phenotypes, asText},
    {Key::PunnettFromPhenotypes, "punnett/FromPhenotypes", no, asBool},
    {Key::PunnettLettersPerAllele, "punnett/LettersInAllel", one, asNumber<1, 99>},
    {Key::PunnettSimulate, "punnett/RandomStatistic", no, asBool},
    {Key::PunnettSampleSize, "punnett/SampleSize", zero, asNumber<0, 2147483647>},
};

// The rows follow the order of Key.
const Setting& setting(Key key) {
    const Setting& row = settings[int(key)];
    // Catches a row added or moved out of Key's order in debug builds; with assertions off the
    // misplaced row is returned as is.
    Q_ASSERT(row.key == key);
    return row;
}

} // namespace

std::unique_ptr<QSettings> open() {
    return std::make_unique<QSettings>(QString::fromLatin1(organization()), QString::fromLatin1(application()));
}

QString keyName(Key key) { return QString::fromLatin1(setting(key).name); }

QVariant value(const QSettings& store, Key key) {
    const Setting& row = setting(key);
    const QString name = QString::fromLatin1(row.name);
    // A missing name goes straight to the default without running the reader.
    if (!store.contains(name))
        return row.fallback();
    const QVariant read = row.read(store.value(name));
    return read.isValid() ? read : row.fallback();
}

QVariant value(Key key) { return value(*open(), key); }

void setValue(QSettings& store, Key key, const QVariant& value) { store.setValue(keyName(key), value); }

void setValue(Key key, const QVariant& value) { setValue(*open(), key, value); }

QString language() { return value(Key::Language).toString(); }

namespace {
// Empty until setAppDirForTests() sets it; an empty folder means the program's own directory.
QString& appDirForTests() {
    static QString folder;
    return folder;
}
} // namespace

QString appDir() {
    return appDirForTests().isEmpty() ? QCoreApplication::applicationDirPath() : appDirForTests();
}

void setAppDirForTests(const QString& folder) { appDirForTests() = folder; }

QString translationFile(const QString& locale) {
    return appDir() + QStringLiteral("/Languages/language_") + locale + QStringLiteral(".qm");
}

} // namespace AppSettings
