#include "app/base/recordfile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTextStream>

namespace {
int cancelAtForTests = -1;
}

AppendStatus appendRecord(const QString& path, const std::function<void(QTextStream&)>& write) {
    AppendStatus status;
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        status.outcome = AppendStatus::OpenFailed;
        status.errorString = file.errorString();
        return status;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    write(stream);
    stream.flush();
    const bool streamOk = stream.status() == QTextStream::Ok;
    const bool flushed = file.flush();
    if (!streamOk || !flushed || file.error() != QFileDevice::NoError) {
        status.outcome = AppendStatus::WriteFailed;
        status.errorString = file.errorString();
    }
    file.close();
    if (status.ok() && file.error() != QFileDevice::NoError) {
        status.outcome = AppendStatus::WriteFailed;
        status.errorString = file.errorString();
    }
    return status;
}

SaveProgress::SaveProgress(QWidget* parent, const QString& label, const QString& cancelText, int maximum)
    : dialog(new QProgressDialog(label, cancelText, 0, maximum, parent)) {
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setValue(0);
}

SaveProgress::~SaveProgress() {
    dialog->close();
    dialog->deleteLater();
}

void SaveProgress::setValue(int value) {
    dialog->setValue(value);
    if (cancelAtForTests >= 0 && value >= cancelAtForTests)
        canceled = true;
}

void SaveProgress::processEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

bool SaveProgress::wasCanceled() const { return canceled || dialog->wasCanceled(); }

void SaveProgress::setCancelAtForTests(int value) { cancelAtForTests = value; }
