#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/task/Task.h"

namespace mm {

// The thread on which a local provider makes its reports. When a report is due is decided by the engine's
// clock. In a repeatable run the frame also waits until it has been made, so it always lands in the same
// frame.
class ReportThread : public Object {
public:
    using Report = std::function<void()>;

    explicit ReportThread(bool repeatable);
    // Waits for the report that is being made and drops the others.
    ~ReportThread() override;

    // Reports with the same delay keep their order.
    void Post(Report report, float delay = 0);

private:
    Task<> HandOver(Report report, float delay);
    void Run(std::stop_token stop);

    const bool repeatable;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Report> due;  // A report stays at the front while it is being made.
    std::jthread thread;
};

}  // namespace mm
