#pragma once
#include <QUrl>

#include <functional>

// Hands URLs to the desktop (QDesktopServices::openUrl); the result is never examined.
// Tests install a handler that records the URL instead.
namespace UrlOpener {

void open(const QUrl& url);
void setHandler(std::function<void(const QUrl&)> handler); // an empty handler restores the desktop

} // namespace UrlOpener
