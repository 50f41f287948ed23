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

// Test hooks: while recording, warnings are collected instead of shown.
void setRecording(bool on);
bool isRecording();
QList<Message> takeRecorded();

} // namespace MessageBox
