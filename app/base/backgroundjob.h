#pragma once
#include <QFuture>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

class QProgressDialog;
class QTimer;
class QWidget;

// What a job running off the window's thread shares with the window: how far it is (a value
// out of a maximum; 0 out of 0 while it cannot tell) and whether it was asked to stop.
class JobProgress {
public:
    // From the job.
    void report(qint64 value, qint64 maximum);
    bool reported() const { return anyReport.load(); }
    bool stopRequested() const { return stop.load(); }
    // From the window.
    void requestStop() { stop.store(true); }
    qint64 value() const { return currentValue.load(); }
    qint64 maximum() const { return currentMaximum.load(); }

private:
    std::atomic<qint64> currentValue{0};
    std::atomic<qint64> currentMaximum{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> anyReport{false};
};

// Runs a page's long work (a calculation, a save) on a worker thread, one job at a time, so
// that the window never freezes.
//
// start() first waits a moment for the job, letting pending events run (user input excluded)
// and calling `update` now and then: a job that ends within it is done (`done` has run)
// before start() returns true, as if it had run on the window's thread. A longer one goes on
// in the background and start() returns false: a window-modal progress dialog with the given
// texts shows how far it is and its Cancel button asks the job to stop (without a label the
// caller shows a dialog of its own from `update`); `update` is called now and then and `done`
// once the job has ended, both on the window's thread.
// The job must not touch widgets; it reports through its JobProgress and ends early when
// asked to stop.
class BackgroundJob : public QObject {
    Q_OBJECT
public:
    explicit BackgroundJob(QWidget* dialogParent);
    ~BackgroundJob() override; // asks a running job to stop and waits for it

    using Work = std::function<void(JobProgress&)>;
    struct Texts {
        QString label;
        QString cancel;
    };
    using Update = std::function<void(const JobProgress&)>;
    bool start(Work work, const Texts& texts, Update update, std::function<void()> done);
    bool isRunning() const { return running; }
    void requestStop();
    // Waits for a running job to end, letting pending events run (user input excluded).
    void waitForFinished();

    // How long start() waits before a job goes on in the background, in milliseconds;
    // negative: until it ends. Tests wait to the end (TestSeams) or not at all.
    static void setWaitForTests(int milliseconds);
    static constexpr int DefaultWait = 100;
    // Called on the worker thread at every report of a job (tests hold a job there).
    static void setReportHookForTests(std::function<void(const JobProgress&)> hook);

private:
    struct Shared;
    void Finish(quint64 id);
    void Tick();

    QWidget* dialogParent;
    QThreadPool pool;
    QFuture<void> future;
    std::shared_ptr<Shared> shared;
    Update onUpdate;
    bool ticking = false;
    std::function<void()> onDone;
    QProgressDialog* dialog = nullptr;
    QTimer* timer = nullptr;
    quint64 jobId = 0;
    bool running = false;
};
