/*
 * Keeps a queue sorted by due time that Post fills from any thread under a mutex and Update drains
 * on the main thread. The queue is held by a shared pointer apart from the component, so other
 * threads can post before a dispatcher exists and relays can outlive it; OnCreate and OnDestroy
 * only set and clear its instance. The replaceable singleton action is separate state without a
 * lock, for the main thread alone.
 */
#include "ads/MainThreadDispatcher.h"

#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace mm {

struct MainThreadDispatcher::Queue {
    struct Entry {
        double due;
        Action action;
        Caller caller;
    };

    // Takes one action per lock so that it runs with the mutex free; an action that posts another
    // would otherwise lock it twice.
    std::optional<Entry> TakeDue() {
        const std::scoped_lock lock(mutex);
        if (entries.empty() || entries.front().due > Time::RealNow()) return std::nullopt;
        Entry first = std::move(entries.front());
        entries.pop_front();
        return first;
    }

    // Set by whichever thread first asks for the queue, so that has to be the main thread.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::deque<Entry> entries;  // Sorted by due time.

    // These belong to the main thread.
    Ref<MainThreadDispatcher> instance;
    Action singletonCallback;
    float singletonCountdown = 0;
};

// Relays keep the queue alive, so a report that comes after the end of the engine still has somewhere to go.
const std::shared_ptr<MainThreadDispatcher::Queue>& MainThreadDispatcher::SharedQueue() {
    struct Holder {
        const std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    };
    return Shared<Holder>().queue;
}

void MainThreadDispatcher::Initialization() {
    if (SharedQueue()->instance) return;
    Shared<World>().Persistent().AddChild("MainThreadDispatcher").Add<MainThreadDispatcher>();
}

void MainThreadDispatcher::RunOnMainThread(Action action, Caller caller) {
    Post(*SharedQueue(), std::move(action), std::nullopt, caller);
}

double MainThreadDispatcher::RunOnMainThread(Action action, float delay, Caller caller) {
    return Post(*SharedQueue(), std::move(action), delay, caller);
}

void MainThreadDispatcher::StartOnMainThread(std::function<Task<>()> routine, Caller caller) {
    RunOnMainThread([routine = std::move(routine)] { SharedQueue()->instance->Own(routine()).Detach(); },
                    caller);
}

void MainThreadDispatcher::SingletonExecuteOnMainThread(Action action, float delay) {
    SharedQueue()->singletonCallback = std::move(action);
    SharedQueue()->singletonCountdown = delay;
}

double MainThreadDispatcher::Post(Queue& queue, Action action, std::optional<float> delay, Caller caller) {
    if (!action) return 0;
    // The thread is compared first because the instance may be read on the main thread only. An
    // action that runs at once here ignores its delay.
    if (std::this_thread::get_id() == queue.mainThread && !queue.instance) {
        action();
        return 0;
    }
    // Undelayed actions get 0, which sorts ahead of the delayed ones, and upper_bound keeps equal
    // times in order of posting: with 0, 0, 12.5 queued, a new 0 goes into third place.
    const double due = delay ? Time::RealNow() + *delay : 0;
    const std::scoped_lock lock(queue.mutex);
    const auto later = std::ranges::upper_bound(queue.entries, due, {}, &Queue::Entry::due);
    queue.entries.insert(later, {due, std::move(action), caller});
    return due;
}

void MainThreadDispatcher::OnCreate() {
    SharedQueue()->instance = this;
}

void MainThreadDispatcher::OnDestroy() {
    SharedQueue()->instance = nullptr;
}

void MainThreadDispatcher::Update() {
    RunDueActions();
    RunSingleton();
}

void MainThreadDispatcher::RunDueActions() {
    // An undelayed action posted by one of these runs in this same loop, so an action that repeats
    // itself needs a delay to let the frame go on.
    while (const auto entry = SharedQueue()->TakeDue()) {
        try {
            entry->action();
        } catch (const std::exception& exception) {
            Log::Exception(std::runtime_error(
                fmt::format("IAA: {}  Exception: {}", entry->caller.function_name(), exception.what())));
        }
    }
}

void MainThreadDispatcher::RunSingleton() {
    Queue& queue = *SharedQueue();
    if (queue.singletonCountdown <= 0) return;
    queue.singletonCountdown -= Time::RealDelta();
    if (queue.singletonCountdown > 0) return;
    // With a delay of 0.25 and frames of 0.1 the countdown reads 0.15, 0.05, -0.05, so the action
    // runs in the third frame. It is taken out before it runs, so it may install its own
    // successor.
    if (const Action action = std::exchange(queue.singletonCallback, nullptr)) Guarded(action);
}

Task<> MainThreadDispatcher::Own(Task<> routine) {
    co_await routine;
}

}  // namespace mm
