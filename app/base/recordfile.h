#pragma once
#include <QString>

#include <functional>

class QTextStream;
class QWidget;
class QProgressDialog;

// Appends one record to a results file: opened for Append | Text, written through a UTF-8
// text stream, then flushed and checked, so that a failed write (a full disk, an I/O error)
// is reported and never silent. A regular file is replaced in one rename by a copy that ends
// with the record, so that a program killed while saving leaves the file as it was or with
// the whole record (and a failed write leaves it as it was); other files (devices, a second
// hard link, another owner's file, a folder we may not write in) take the record in place.
// A writer that throws keeps what it wrote, and the exception goes on.
struct AppendStatus {
    enum Outcome { Written, OpenFailed, WriteFailed } outcome = Written;
    QString errorString; // the file's error text when not Written
    bool ok() const { return outcome == Written; }
};

AppendStatus appendRecord(const QString& path, const std::function<void(QTextStream&)>& write);

// Writes a whole file (an export): made anew through a UTF-8 text stream and put in place of
// what was there only once it is complete, so that a failed or cancelled export leaves the
// file as it was. `write` returns false to cancel.
struct WriteStatus {
    enum Outcome { Written, Cancelled, OpenFailed, WriteFailed } outcome = Written;
    QString errorString;
    bool ok() const { return outcome == Written; }
};

WriteStatus writeFile(const QString& path, const std::function<bool(QTextStream&)>& write);

// The modal "Saving file..." progress dialog shown while a record is written.
// Texts come translated from the page. setValue lets pending events run, user input excluded.
class SaveProgress {
public:
    SaveProgress(QWidget* parent, const QString& label, const QString& cancelText, int maximum);
    ~SaveProgress();
    SaveProgress(const SaveProgress&) = delete;
    SaveProgress& operator=(const SaveProgress&) = delete;

    void setValue(int value);
    void processEvents();
    bool wasCanceled() const;

    // Test hook: the next dialogs act as if "Cancel" was pressed once their value reaches
    // `value` (negative: never).
    static void setCancelAtForTests(int value);
    // Whether that test hook cancels at `value`; for work that reports its progress from
    // another thread.
    static bool cancelsAt(qint64 value);
    // Called when "Cancel" is pressed.
    void whenCanceled(std::function<void()> canceled);

private:
    QProgressDialog* dialog;
    bool canceled = false;
};
