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

class FrameLoop;
class RoutineControl;

class Routine
{
public:
    struct promise_type
    {
        FrameLoop *loop = nullptr;
        // Null when the routine may run on the next pass; otherwise the condition to wait for.
        std::function<bool()> resumeWhen;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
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

struct Until
{
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle handle) const { handle.promise().resumeWhen = predicate; }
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
inline Until until(std::function<bool()> predicate)
{
    return Until{std::move(predicate)};
}

// A result that arrives later, for example from a network reply. Awaiting it goes on at the
// first frame after it was resolved, or at once when it already was.
template <typename T>
class Async
{
public:
    Async() : m_value(std::make_shared<std::optional<T>>()) {}

    void resolve(T value) const
    {
        if (!m_value->has_value())
            *m_value = std::move(value);
    }
    bool isResolved() const { return m_value->has_value(); }

    struct Awaiter
    {
        std::shared_ptr<std::optional<T>> value;
        bool await_ready() const noexcept { return value->has_value(); }
        void await_suspend(Routine::Handle handle) const
        {
            handle.promise().resumeWhen = [v = value] { return v->has_value(); };
        }
        T await_resume() const { return **value; }
    };
    Awaiter operator co_await() const { return Awaiter{m_value}; }

private:
    std::shared_ptr<std::optional<T>> m_value;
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
