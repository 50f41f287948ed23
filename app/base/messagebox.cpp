#include "app/base/messagebox.h"

#include <QMessageBox>

namespace {
bool recording = false;
QList<MessageBox::Message>& recorded() {
    static QList<MessageBox::Message> list;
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

void setRecording(bool on) { recording = on; }
bool isRecording() { return recording; }

QList<Message> takeRecorded() {
    QList<Message> out;
    out.swap(recorded());
    return out;
}

} // namespace MessageBox
