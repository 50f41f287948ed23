#include "app/base/filedialog.h"

#include <QFileDialog>
#include <QStringList>

namespace {
bool testMode = false;
QStringList& answers() {
    static QStringList list;
    return list;
}
FileDialog::Request& last() {
    static FileDialog::Request r;
    return r;
}

bool takeAnswer(QString* out) {
    if (!answers().isEmpty()) {
        *out = answers().takeFirst();
        return true;
    }
    if (testMode) {
        out->clear();
        return true;
    }
    return false;
}
} // namespace

namespace FileDialog {

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    last() = {caption, dir, filter};
    QString answer;
    if (takeAnswer(&answer))
        return answer;
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr, QFileDialog::Options());
}

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    last() = {caption, dir, filter};
    QString answer;
    if (takeAnswer(&answer))
        return answer;
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, nullptr, QFileDialog::Options());
}

void setNextAnswer(const QString& answer) { answers().append(answer); }
void setTestMode(bool on) {
    testMode = on;
    if (!on)
        answers().clear();
}
Request lastRequest() { return last(); }

} // namespace FileDialog
