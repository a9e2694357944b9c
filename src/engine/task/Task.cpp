#include "engine/task/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"

namespace mm {
namespace {

// Keeps a wait of a whole number of frames from running one frame over through rounding.
constexpr double kTimeTolerance = 1e-6;

void Report(std::exception_ptr error) {
    if (error) Guarded([&] { std::rethrow_exception(error); });
}

}  // namespace

void TaskState::Adopt(const std::shared_ptr<TaskState>& task, const Object* owner) {
    Shared<Scheduler>().Add(task);
    if (!owner) return;
    std::erase_if(owner->tasks, [](const auto& owned) { return owned.expired(); });
    owner->tasks.push_back(task);
}

void TaskState::Suspend(Wait& on) {
    if (cancelRequested) throw mm::Cancelled{};
    wait = &on;
    status = Status::Waiting;
}

void TaskState::ResumeIfDue() {
    if (status != Status::Waiting) return;
    // The condition lives in the task's frame, so a cancellation that it causes must wait until it returns.
    status = Status::Running;
    try {
        if (wait->IsOver() && !cancelRequested) {
            frame.resume();
        } else {
            status = Status::Waiting;
            if (cancelRequested) Cancel();
        }
    } catch (const std::exception&) {
        // The condition itself threw; what the coroutine throws never gets here.
        Fail(std::current_exception());
        frame.destroy();
    }
    // Whoever awaits this task goes on in the same frame.
    if (const auto next = IsOver() ? awaiter.lock() : nullptr) next->ResumeIfDue();
}

void TaskState::Cancel() {
    cancelRequested = true;
    if (status != Status::Waiting) return;
    status = Status::Cancelled;
    frame.destroy();
}

void TaskState::Fail(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const mm::Cancelled&) {
        status = Status::Cancelled;
    } catch (...) {
        status = Status::Failed;
        error = exception;
        if (detached) Report(std::exchange(error, nullptr));
    }
}

void TaskState::Detach() {
    detached = true;
    Report(std::exchange(error, nullptr));
}

void TaskState::ThrowUnlessSucceeded() {
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
    if (status != Status::Succeeded) throw mm::Cancelled{};
}

Frames::Frames(int count) : end(Time::Frame() + static_cast<std::uint64_t>(count > 0 ? count : 0)) {}

bool Frames::IsOver() {
    return Time::Frame() >= end;
}

TimedWait::TimedWait(double (*clock)(), double seconds) : clock(clock), end(clock() + seconds) {}

bool TimedWait::IsOver() {
    return frame.IsOver() && clock() + kTimeTolerance >= end;
}

TimedWait Seconds(double seconds) {
    return {Time::Now, seconds};
}

TimedWait RealSeconds(double seconds) {
    return {Time::RealNow, seconds};
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks)
        co_await task;
}

void Scheduler::Update() {
    // By index: a task that runs may add others, which have had their turn in this frame.
    for (size_t i = 0, count = tasks.size(); i < count; ++i)
        tasks[i]->ResumeIfDue();
    std::erase_if(tasks, [](const auto& task) { return task->IsOver(); });
}

void Scheduler::CancelAll() {
    while (!tasks.empty())
        for (const auto& task : std::exchange(tasks, {}))
            task->Cancel();
}

}  // namespace mm
