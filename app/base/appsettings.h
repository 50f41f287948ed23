#pragma once
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

// The settings store: made anew for each operation from the same two names, never held open.
// Every stored value is a row of one table (appsettings.cpp): its key, its default and the
// check that turns what the store holds into a usable value.
namespace AppSettings {

inline const char* organization() { return "Lumerant"; }
inline const char* application() { return "Vexora Punnett Square Calculator"; }

std::unique_ptr<QSettings> open();

enum class Key {
    Language,                      // "en_EN", "ru_RU"; default the system locale's name
    HelpFormat,                    // "qhc" (the built-in help window) or "chm"
    TraitsPhenotypesWithGenotypes, // the Punnett page's saved block lists each phenotype's genotypes
    PunnettType,                   // the Punnett page's result type: "GametesFirst" ... "TraitsPhenotypes"
    PunnettFromPhenotypes,         // trait phenotypes named from phenotypes
    PunnettLettersPerAllele,       // 1..99
    PunnettSimulate,               // "Random statistic" is ticked
    PunnettSampleSize,             // 0..2147483647
};

// The key in the store ("punnett/Language").
QString keyName(Key key);

// The stored value of `key` in `store`, or its default when none is stored or what is stored
// cannot be used (a hand-edited or corrupted store).
QVariant value(const QSettings& store, Key key);
// The same from a store opened for this one read.
QVariant value(Key key);

void setValue(QSettings& store, Key key, const QVariant& value);
void setValue(Key key, const QVariant& value);

// The stored language, or the system locale's name when none is stored.
QString language();

// Application directory (forward slashes), where Languages/, Help/ and "Traits files" live.
QString appDir();
// Test hook: the folder appDir() gives instead of the program's (empty: the program's again).
void setAppDirForTests(const QString& folder);

// application directory + "/Languages/language_" + locale + ".qm"
QString translationFile(const QString& locale);

} // namespace AppSettings
