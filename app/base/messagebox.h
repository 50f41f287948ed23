#pragma once
#include <QList>
#include <QString>

class QWidget;

// Every warning box of the program goes through here, so that tests can record the messages
// instead of blocking on a modal box.
namespace MessageBox {

struct Message {
    QString title;
    QString text;
    bool operator==(const Message& o) const { return title == o.title && text == o.text; }
};

// A warning box with one OK button and no default button.
void warning(QWidget* parent, const QString& title, const QString& text);

// A question with the buttons Yes and No, No the default; true for Yes. While recording it is
// collected like a warning and answered with the next queued answer (No when none is queued).
bool question(QWidget* parent, const QString& title, const QString& text);
void setNextAnswer(bool yes);

// Test hooks: while recording, warnings are collected instead of shown.
void setRecording(bool on);
bool isRecording();
QList<Message> takeRecorded();

} // namespace MessageBox
