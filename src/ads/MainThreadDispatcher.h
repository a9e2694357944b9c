#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <source_location>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace mm {

// Lets any thread hand an action to the main thread, at once or after a delay in real time. Each frame the
// due actions run in the order of their due times; one that throws is reported and the others still run.
// While there is no dispatcher, the main thread's actions run at once and those of other threads wait for
// one.
class MainThreadDispatcher : public Component {
public:
    using Action = std::function<void()>;
    using Caller = std::source_location;

    // Makes the dispatcher of this launch.
    static void Initialization();

    // For any thread, from Initialization to the end of the engine. Actions without a delay run before all
    // delayed ones. The second form returns the due time, or 0 when nothing was queued.
    static void RunOnMainThread(Action action, Caller caller = Caller::current());
    static double RunOnMainThread(Action action, float delay, Caller caller = Caller::current());
    // Starts the routine on the main thread; it ends with the dispatcher at the latest.
    static void StartOnMainThread(std::function<Task<>()> routine, Caller caller = Caller::current());

    // A handler to give to an SDK: whatever thread calls it, and however late, `listener` gets the arguments
    // on the main thread, provided that its owner is still there.
    template <class Owner, class F>
    static auto Relay(Owner& owner, F listener, std::optional<float> delay = {},
                      Caller caller = Caller::current()) {
        return [queue = SharedQueue(), call = Bind(owner, std::move(listener)), delay, caller](auto... args) {
            Post(*queue, [call = call, args...]() mutable { call(args...); }, delay, caller);
        };
    }

    // Main thread only: the one replaceable delayed action. With a delay of 0 or less it never runs.
    static void SingletonExecuteOnMainThread(Action action, float delay);

private:
    struct Queue;

    static const std::shared_ptr<Queue>& SharedQueue();
    static double Post(Queue& queue, Action action, std::optional<float> delay, Caller caller);

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void RunDueActions();
    void RunSingleton();
    Task<> Own(Task<> routine);
};

}  // namespace mm
