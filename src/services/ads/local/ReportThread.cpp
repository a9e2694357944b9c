/*
 * Carries reports from the engine's tasks to one worker thread, through a queue guarded by a
 * mutex. Post starts a task that sits out the delay and then queues the report, and Run makes the
 * queued ones in order. Both sides signal through the same condition variable.
 */
#include "services/ads/local/ReportThread.h"

#include "engine/core/Log.h"

namespace mm {

ReportThread::ReportThread(bool repeatable)
    : repeatable(repeatable), thread([this](std::stop_token stop) { Run(stop); }) {}

ReportThread::~ReportThread() = default;

void ReportThread::Post(Report report, float delay) {
    if (report) HandOver(std::move(report), delay).Detach();
}

Task<> ReportThread::HandOver(Report report, float delay) {
    co_await RealSeconds(delay);
    std::unique_lock lock(mutex);
    due.push_back(std::move(report));
    changed.notify_all();
    if (repeatable) changed.wait(lock, [this] { return due.empty(); });
}

void ReportThread::Run(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !due.empty(); }) && !stop.stop_requested()) {
        const Report report = std::move(due.front());
        // Released while the report runs, so that others can be queued meanwhile.
        lock.unlock();
        Guarded(report);
        lock.lock();
        // Removed only now, so that an empty queue tells HandOver that its report has been made.
        due.pop_front();
        changed.notify_all();
    }
}

}  // namespace mm
