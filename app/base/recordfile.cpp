#include "app/base/recordfile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTextStream>

#include <atomic>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
std::atomic<int> cancelAtForTests{-1};
}

namespace {

// Writes the record through a UTF-8 text stream on `device` and checks the write. A writer
// that throws has its text so far handed to the device before the exception goes on.
AppendStatus writeRecord(QFileDevice& device, const std::function<void(QTextStream&)>& write) {
    AppendStatus status;
    QTextStream stream(&device);
    stream.setCodec("UTF-8");
    try {
        write(stream);
    } catch (...) {
        stream.flush();
        throw;
    }
    stream.flush();
    const bool streamOk = stream.status() == QTextStream::Ok;
    const bool flushed = device.flush();
    if (!streamOk || !flushed || device.error() != QFileDevice::NoError) {
        status.outcome = AppendStatus::WriteFailed;
        status.errorString = device.errorString();
    }
    return status;
}

AppendStatus appendInPlace(QFile& file, const std::function<void(QTextStream&)>& write) {
    AppendStatus status = writeRecord(file, write);
    file.close();
    if (status.ok() && file.error() != QFileDevice::NoError) {
        status.outcome = AppendStatus::WriteFailed;
        status.errorString = file.errorString();
    }
    return status;
}

// A copy of the file may take its place when the file is a regular file with no other name
// (a hard link would keep the old content) and the copy can keep its owner and group.
bool mayReplace(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::geteuid();
#else
    return QFileInfo(path).isFile();
#endif
}

// Gives the new copy the group of the file it replaces (its owner is ours already).
bool keepGroup(const QString& path, QSaveFile& copy) {
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return info.st_gid == ::getegid() || ::fchown(copy.handle(), uid_t(-1), info.st_gid) == 0;
#else
    Q_UNUSED(path);
    Q_UNUSED(copy);
    return true;
#endif
}

} // namespace

// Appending in place cannot survive a crash: a process killed in the middle of a write leaves
// the part of it that reached the file, and the kernel may stop a single large write at any
// page boundary, in the middle of a line. So a regular file is copied into a new file beside
// it, the record is written after the copy, and the new file takes the old one's name in one
// rename once it is complete (or cancelled, or the writer threw): a program killed at any
// moment leaves either the file as it was or the file with the whole record. Where no new file
// can stand in its place (a device, a folder we may not write in, a second hard link, another
// owner's file) the record is appended in place, as before.
AppendStatus appendRecord(const QString& path, const std::function<void(QTextStream&)>& write) {
    AppendStatus status;
    // Opening for appending reports a file that cannot be written (a missing folder, a
    // folder, a read-only file) with the system's words, and makes a missing file.
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        status.outcome = AppendStatus::OpenFailed;
        status.errorString = file.errorString();
        return status;
    }
    if (!mayReplace(path))
        return appendInPlace(file, write);
    QFile earlier(path);
    QSaveFile copy(path);
    if (!earlier.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly) || !keepGroup(path, copy)) {
        if (copy.isOpen())
            copy.cancelWriting();
        return appendInPlace(file, write);
    }
    file.close();

    // The earlier content byte for byte, then the record in text mode.
    QByteArray chunk;
    while (!earlier.atEnd()) {
        chunk = earlier.read(1 << 20);
        if (earlier.error() != QFileDevice::NoError) {
            status.outcome = AppendStatus::WriteFailed;
            status.errorString = earlier.errorString();
            copy.cancelWriting();
            return status;
        }
        if (copy.write(chunk) != chunk.size()) {
            status.outcome = AppendStatus::WriteFailed;
            status.errorString = copy.errorString();
            copy.cancelWriting();
            return status;
        }
    }
    earlier.close();
    copy.setTextModeEnabled(true);
    try {
        status = writeRecord(copy, write);
    } catch (...) {
        copy.commit();
        throw;
    }
    if (!status.ok()) {
        copy.cancelWriting();
        return status;
    }
    if (!copy.commit()) {
        status.outcome = AppendStatus::WriteFailed;
        status.errorString = copy.errorString();
    }
    return status;
}

WriteStatus writeFile(const QString& path, const std::function<bool(QTextStream&)>& write) {
    WriteStatus status;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        status.outcome = WriteStatus::OpenFailed;
        status.errorString = file.errorString();
        return status;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    if (!write(stream)) {
        file.cancelWriting();
        status.outcome = WriteStatus::Cancelled;
        return status;
    }
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit()) {
        status.outcome = WriteStatus::WriteFailed;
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

bool SaveProgress::cancelsAt(qint64 value) {
    const int at = cancelAtForTests;
    return at >= 0 && value >= at;
}

void SaveProgress::whenCanceled(std::function<void()> canceled) {
    QObject::connect(dialog, &QProgressDialog::canceled, dialog, std::move(canceled));
}
