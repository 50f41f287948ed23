/*
 * Sends each URL to the handler kept in one function-local static when one is set, else to
 * QDesktopServices; setHandler replaces that handler for the whole process.
 */
#include "app/base/urlopener.h"

#include <QDesktopServices>

namespace {
std::function<void(const QUrl&)>& handler() {
    static std::function<void(const QUrl&)> h;
    return h;
}
} // namespace

namespace UrlOpener {

void open(const QUrl& url) {
    if (handler()) {
        handler()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void setHandler(std::function<void(const QUrl&)> h) { handler() = std::move(h); }

} // namespace UrlOpener
