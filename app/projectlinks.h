#pragma once
#include <QString>

// Where "Home Page" and "Send E-mail to Support..." lead. Change them here only.
namespace ProjectLinks {

inline QString homePageUrl() {
    return QStringLiteral("https://vexora-punnett.example.org/");
}
inline QString supportAddress() {
    return QStringLiteral("support@vexora-punnett.example.org");
}
inline QString supportMailUrl() {
    return QStringLiteral("mailto:") + supportAddress();
}

} // namespace ProjectLinks
