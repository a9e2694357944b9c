#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace mm {

// Thrown by awaiting a task that was cancelled. It ends the awaiting task too, and is never logged.
// It is no std::exception, so that a handler for errors does not swallow it.
struct Cancelled {};

class Wait;

// What the scheduler, the owner and the handle of one task share. Game code sees only Task.
struct TaskState {
    enum class Status { Running, Waiting, Succeeded, Failed, Cancelled };

    // Makes a task that has just started known to its owner and to the scheduler.
    static void Adopt(const std::shared_ptr<TaskState>& task, const Object* owner);

    bool IsOver() const { return status != Status::Running && status != Status::Waiting; }
    void Suspend(Wait& on);
    void ResumeIfDue();
    void Cancel();
    void Fail(std::exception_ptr exception);
    void Detach();
    void ThrowUnlessSucceeded();

    std::coroutine_handle<> frame;
    Status status = Status::Running;
    Wait* wait = nullptr;
    std::weak_ptr<TaskState> awaiter;
    std::exception_ptr error;  // Until somebody has been told of it.
    bool cancelRequested = false;
    bool detached = false;
};

// Something that a task can co_await. The scheduler asks it once a frame whether it is over.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() { return IsOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        task.promise().state->Suspend(*this);
    }
    void await_resume() {}

protected:
    ~Wait() = default;
};

namespace detail {

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

template <class T>
struct TaskPromise {
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
    void return_value(T value) { state->value.emplace(std::move(value)); }
};
template <>
struct TaskPromise<void> {
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
    void return_void() {}
};

template <class T>
class TaskWait final : public Wait {
public:
    explicit TaskWait(std::shared_ptr<TaskResult<T>> task) : task(std::move(task)) {}
    bool IsOver() override { return task->IsOver(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) {
        task->awaiter = awaiter.promise().state;
        Wait::await_suspend(awaiter);
    }
    T await_resume() {
        task->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return std::move(*task->value);
    }

private:
    std::shared_ptr<TaskResult<T>> task;
};

}  // namespace detail

// A coroutine on the frame loop. It runs at once up to its first wait, and ends, unwinding its locals,
// when its handle or its owner goes. The owner is the Object whose method it is, or its first parameter.
//
//     co_await Walk();        // a step of this task, cancelled with it
//     Walk().Detach();        // runs on by itself, until its owner goes
//     walking = Walk();       // kept: cancelled by Cancel() or by the next assignment
//
// An exception reaches whoever awaits the task; one that nobody awaited is logged when the handle goes.
// Take parameters by value, and never make a task of a capturing lambda: the captures die first.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        promise_type() = default;
        template <class First, class... Rest>
        promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<First*, const Object*>) owner = &first;
        }
        ~promise_type() {
            this->state->frame = nullptr;
            if (this->state->status == TaskState::Status::Running)
                this->state->status = TaskState::Status::Succeeded;
        }

        Task get_return_object() {
            this->state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            TaskState::Adopt(this->state, owner);
            return Task(this->state);
        }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->state->Fail(std::current_exception()); }

        const Object* owner = nullptr;
    };

    Task() = default;
    Task(Task&&) = default;
    Task& operator=(Task&& other) noexcept {
        const Task previous(std::exchange(state, std::move(other.state)));
        return *this;
    }
    ~Task() {
        if (!state) return;
        state->Detach();
        state->Cancel();
    }

    bool IsRunning() const { return state && !state->IsOver(); }
    // A task that cancels itself runs on to its next wait.
    void Cancel() {
        if (const auto held = state) held->Cancel();
    }
    // Lets the task run on without a handle. An exception that ends it is logged.
    void Detach() {
        if (const auto held = std::exchange(state, nullptr)) held->Detach();
    }

    auto operator co_await() const {
        if (!state) throw Cancelled{};
        return detail::TaskWait<T>(state);
    }

private:
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state(std::move(state)) {}

    std::shared_ptr<detail::TaskResult<T>> state;
};

// Waits for a number of frames.
class Frames final : public Wait {
public:
    explicit Frames(int count);
    bool IsOver() override;

private:
    std::uint64_t end;
};

inline Frames NextFrame() {
    return Frames(1);
}

// Waits for a stretch of game or real time, and for at least one frame.
class TimedWait final : public Wait {
public:
    TimedWait(double (*clock)(), double seconds);
    bool IsOver() override;

private:
    double (*clock)();
    double end;
    Frames frame{1};
};

TimedWait Seconds(double seconds);
TimedWait RealSeconds(double seconds);

// Waits until the condition holds; not at all when it already does.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}
    bool IsOver() override { return static_cast<bool>(condition()); }

private:
    Condition condition;
};

// Waits for all of the tasks. The first that has failed, in their order, cancels those after it.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    for (const Task<T>& task : tasks)
        results.push_back(co_await task);
    co_return results;
}

// Runs the waiting tasks, oldest first.
class Scheduler {
public:
    void Add(std::shared_ptr<TaskState> task) { tasks.push_back(std::move(task)); }
    void Update();
    void CancelAll();

private:
    std::vector<std::shared_ptr<TaskState>> tasks;
};

}  // namespace mm
