#pragma once
#include <QSettings>
#include <QString>

#include <memory>

// The settings store: made anew for each operation from the same two names, never held open.
namespace AppSettings {

inline const char* organization() { return "Lumerant"; }
inline const char* application() { return "Vexora Punnett Square Calculator"; }

std::unique_ptr<QSettings> open();

// The stored language, or the system locale's name when none is stored.
QString language();

// Application directory (forward slashes), where Languages/, Help/ and "Traits files" live.
QString appDir();

// application directory + "/Languages/language_" + locale + ".qm"
QString translationFile(const QString& locale);

} // namespace AppSettings
