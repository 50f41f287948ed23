/*
 * Runs one job at a time on a single-thread pool and relays its JobProgress to the window's
 * thread. start() runs the event loop for up to the wait and finishes a quick job itself;
 * otherwise a 50 ms timer drives Tick(), which feeds an optional progress dialog and the update
 * callback. The worker posts Finish() back as a queued call, and a job id makes a stale call do
 * nothing.
 */
#include "app/base/backgroundjob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>
#include <mutex>

namespace {

int waitMilliseconds = BackgroundJob::DefaultWait;

std::mutex reportHookMutex;
std::function<void(const JobProgress&)> reportHook;

// How often the window looks at a job's progress.
constexpr int TickMilliseconds = 50;

int Clamped(qint64 value) {
    // Example: a maximum of 5000000000 becomes 2147483647 and a negative value becomes 0, fitting
    // QProgressDialog's int range.
    return int(qBound<qint64>(0, value, std::numeric_limits<int>::max()));
}

} // namespace

void JobProgress::report(qint64 value, qint64 maximum) {
    currentMaximum.store(maximum);
    currentValue.store(value);
    anyReport.store(true);
    std::function<void(const JobProgress&)> hook;
    {
        std::lock_guard<std::mutex> lock(reportHookMutex);
        // The hook is copied under the lock and called outside it, so a hook that itself calls
        // setReportHookForTests() cannot deadlock.
        hook = reportHook;
    }
    if (hook)
        hook(*this);
}

struct BackgroundJob::Shared {
    JobProgress progress;
    QSemaphore ended;
};

BackgroundJob::BackgroundJob(QWidget* dialogParent) : dialogParent(dialogParent) {
    pool.setMaxThreadCount(1);
}

BackgroundJob::~BackgroundJob() {
    if (shared)
        shared->progress.requestStop();
    future.waitForFinished();
    delete dialog;
}

void BackgroundJob::setWaitForTests(int milliseconds) {
    waitMilliseconds = milliseconds;
}

void BackgroundJob::setReportHookForTests(std::function<void(const JobProgress&)> hook) {
    std::lock_guard<std::mutex> lock(reportHookMutex);
    reportHook = std::move(hook);
}

bool BackgroundJob::start(Work work, const Texts& texts, Update update, std::function<void()> done) {
    // A second start() while a job runs starts nothing and also returns false.
    if (running)
        return false;
    running = true;
    // The new id lets Finish() ignore queued calls left over from an earlier job.
    const quint64 id = ++jobId;
    shared = std::make_shared<Shared>();
    onUpdate = std::move(update);
    onDone = std::move(done);
    const std::shared_ptr<Shared> state = shared;
    QPointer<BackgroundJob> self(this);
    future = QtConcurrent::run(&pool, [state, work, self, id] {
        work(state->progress);
        state->ended.release();
        // Queued to the window's thread; dropped when the job object is gone.
        if (self)
            QMetaObject::invokeMethod(self.data(), [self, id] { if (self) self->Finish(id); }, Qt::QueuedConnection);
    });

    // A short job ends here, before start() returns.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        Tick();
        if (state->ended.tryAcquire(1, 5)) {
            Finish(id);
            return true;
        }
        if (waitMilliseconds >= 0 && clock.elapsed() >= waitMilliseconds)
            break;
    }

    // A long one goes on in the background, under the progress dialog.
    if (!texts.label.isEmpty()) {
        // A 0..0 range shows a busy indicator until the job reports a maximum.
        dialog = new QProgressDialog(texts.label, texts.cancel, 0, 0, dialogParent);
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setMinimumDuration(0);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        connect(dialog, &QProgressDialog::canceled, this, &BackgroundJob::requestStop);
        dialog->show();
    }
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &BackgroundJob::Tick);
    timer->start(TickMilliseconds);
    Tick();
    return false;
}

void BackgroundJob::Tick() {
    // A modal dialog's setValue lets events run, this timer's among them.
    if (!running || !shared || ticking)
        return;
    ticking = true;
    const std::shared_ptr<Shared> state = shared;
    if (dialog != nullptr) {
        const qint64 maximum = state->progress.maximum();
        dialog->setMaximum(Clamped(maximum));
        // While the maximum is 0 the value is left alone, so the dialog stays busy.
        if (maximum > 0)
            dialog->setValue(Clamped(state->progress.value()));
    }
    if (onUpdate)
        onUpdate(state->progress);
    ticking = false;
}

void BackgroundJob::Finish(quint64 id) {
    // A job that ended within start() is finished there; its queued call comes too late.
    if (!running || id != jobId)
        return;
    // The queued call is posted from inside the worker's lambda, so the future may not have
    // finished yet; waiting here lets the worker's last steps end first.
    future.waitForFinished();
    running = false;
    if (timer != nullptr) {
        timer->stop();
        timer->deleteLater();
        timer = nullptr;
    }
    if (dialog != nullptr) {
        dialog->close();
        dialog->deleteLater();
        dialog = nullptr;
    }
    shared.reset();
    // done is moved out and the callbacks cleared before it runs, so done may call start() for a
    // new job without that job's callbacks being wiped.
    const std::function<void()> done = std::move(onDone);
    onDone = nullptr;
    onUpdate = nullptr;
    ticking = false;
    if (done)
        done();
}

void BackgroundJob::requestStop() {
    if (shared)
        shared->progress.requestStop();
}

void BackgroundJob::waitForFinished() {
    while (running) {
        // WaitForMoreEvents sleeps until an event comes, such as the timer's tick or the queued
        // Finish() that clears running.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}
