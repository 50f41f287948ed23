/*
 * Shows warning and question boxes, or while recording collects their title and text and answers
 * questions from a queue of booleans.
 */
#include "app/base/messagebox.h"

#include <QMessageBox>

namespace {
bool recording = false;
QList<MessageBox::Message>& recorded() {
    static QList<MessageBox::Message> list;
    return list;
}
QList<bool>& answers() {
    static QList<bool> list;
    return list;
}
} // namespace

namespace MessageBox {

void warning(QWidget* parent, const QString& title, const QString& text) {
    if (recording) {
        recorded().append({title, text});
        return;
    }
    QMessageBox::warning(parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

bool question(QWidget* parent, const QString& title, const QString& text) {
    if (recording) {
        recorded().append({title, text});
        return !answers().isEmpty() && answers().takeFirst();
    }
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void setNextAnswer(bool yes) { answers().append(yes); }

void setRecording(bool on) {
    recording = on;
    // Switching recording either way drops queued answers but keeps collected messages until
    // takeRecorded().
    answers().clear();
}
bool isRecording() { return recording; }

QList<Message> takeRecorded() {
    QList<Message> out;
    // Swapping leaves the recorded list empty for the next test.
    out.swap(recorded());
    return out;
}

} // namespace MessageBox
