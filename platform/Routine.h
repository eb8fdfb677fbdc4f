#pragma once

// A routine is a C++20 coroutine that the FrameLoop resumes between frames. It suspends on
// awaitables that say when it may go on: wait(seconds), nextFrame(), until(predicate), an
// Async<T> result or another Routine. Every timed step of the app is one of these, so tests that
// move a ManualClock see the same timing as the app.

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FrameLoop;
class RoutineControl;

// Asks the loop for a pass soon, for a routine whose event has happened.
void wakeLoop(FrameLoop *loop);

class Routine
{
public:
    struct promise_type
    {
        // How a suspended routine waits. Only a frame wait keeps the loop ticking; a due moment
        // is a timer, and an event wakes the loop when it happens.
        enum class Wait
        {
            Pass,
            Frame,
            Due,
            Event
        };

        FrameLoop *loop = nullptr;
        Wait wait = Wait::Pass;
        // Steady-clock seconds at which a Due wait is over.
        double due = 0;
        // The condition of a Frame or Event wait.
        std::function<bool()> resumeWhen;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine &&other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine &operator=(Routine &&other) noexcept;
    Routine(const Routine &) = delete;
    Routine &operator=(const Routine &) = delete;
    ~Routine();

    // Ownership of the coroutine frame passes to the frame loop.
    Handle release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine runs it on the same loop and owner, and goes on once it has finished.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

// Stops a running routine; copies refer to the same routine. A default handle refers to none.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineControl> control) : m_control(std::move(control)) {}

    void stop();
    bool isRunning() const;

private:
    std::shared_ptr<RoutineControl> m_control;
};

struct WaitSeconds
{
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Polled once a frame, so the loop keeps ticking while it waits: for what nothing signals.
struct Until
{
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle handle) const
    {
        handle.promise().wait = Routine::promise_type::Wait::Frame;
        handle.promise().resumeWhen = predicate;
    }
    void await_resume() const noexcept {}
};

// Goes on after the given seconds of clock time.
inline WaitSeconds wait(double seconds)
{
    return WaitSeconds{seconds};
}
// Goes on at the next frame.
inline NextFrame nextFrame()
{
    return {};
}
// Goes on at the first frame on which the predicate holds (at once when it holds already).
// Ticks every frame while it waits: prefer a signal or a timer where one exists.
inline Until until(std::function<bool()> predicate)
{
    return Until{std::move(predicate)};
}

// A result that arrives later, for example from a network reply. Awaiting it goes on at the
// loop's next pass after it was resolved (the resolve wakes the loop), or at once when it
// already was.
template <typename T> class Async
{
    struct State
    {
        std::optional<T> value;
        // The loops of the routines awaiting it, woken once it is resolved.
        std::vector<FrameLoop *> waiting;
    };

public:
    Async() : m_state(std::make_shared<State>()) {}

    void resolve(T value) const
    {
        if (m_state->value.has_value())
            return;
        m_state->value = std::move(value);
        for (FrameLoop *loop : std::exchange(m_state->waiting, {}))
            wakeLoop(loop);
    }
    bool isResolved() const { return m_state->value.has_value(); }

    struct Awaiter
    {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->value.has_value(); }
        void await_suspend(Routine::Handle handle) const
        {
            auto &promise = handle.promise();
            promise.wait = Routine::promise_type::Wait::Event;
            promise.resumeWhen = [s = state] { return s->value.has_value(); };
            state->waiting.push_back(promise.loop);
        }
        T await_resume() const { return *state->value; }
    };
    Awaiter operator co_await() const { return Awaiter{m_state}; }

private:
    std::shared_ptr<State> m_state;
};

struct Routine::Awaiter
{
    Routine child;
    RoutineHandle childHandle;
    // A parent stopped while it waits takes its child with it.
    ~Awaiter() { childHandle.stop(); }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
