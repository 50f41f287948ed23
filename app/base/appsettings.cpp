#include "app/base/appsettings.h"

#include <QCoreApplication>
#include <QLocale>

namespace AppSettings {

std::unique_ptr<QSettings> open() {
    return std::make_unique<QSettings>(QString::fromLatin1(organization()), QString::fromLatin1(application()));
}

QString language() { return open()->value(QStringLiteral("punnett/Language"), QLocale::system().name()).toString(); }

QString appDir() { return QCoreApplication::applicationDirPath(); }

QString translationFile(const QString& locale) {
    return appDir() + QStringLiteral("/Languages/language_") + locale + QStringLiteral(".qm");
}

} // namespace AppSettings
