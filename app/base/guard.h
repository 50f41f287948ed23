#pragma once
#include "app/base/messagebox.h"

#include <QString>

#include <exception>
#include <new>
#include <utility>

class QWidget;

// Runs a slot's body under the program's guard: out of memory is reported as
// "Cannot allocate mamory", any other exception with the slot's own text; the action is
// abandoned and the window stays usable. Returns true when the body finished.
struct GuardTexts {
    QString allocTitle;
    QString allocText = QStringLiteral("Cannot allocate mamory");
    QString otherTitle;
    QString otherText = QStringLiteral("Unexpected error");
};

template <class F> bool runGuarded(QWidget* parent, const GuardTexts& texts, F&& body) {
    try {
        std::forward<F>(body)();
        return true;
    } catch (const std::bad_alloc&) {
        MessageBox::warning(parent, texts.allocTitle, texts.allocText);
    } catch (...) {
        MessageBox::warning(parent, texts.otherTitle, texts.otherText);
    }
    return false;
}

// The common case: one title for both messages.
template <class F>
bool runGuarded(QWidget* parent, const QString& title, const QString& otherText, F&& body) {
    GuardTexts texts;
    texts.allocTitle = title;
    texts.otherTitle = title;
    texts.otherText = otherText;
    return runGuarded(parent, texts, std::forward<F>(body));
}
