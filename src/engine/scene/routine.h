#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

class Component;

/// A function that goes on over several steps. It runs at once up to its first co_await; hand it to
/// startRoutine() to have it resumed. Take arguments by value: the caller's are gone by then.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> isReady;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool isDone() const { return handle.done(); }
    void resumeIfReady() {
        const auto running = handle;
        if (!running.done() && running.promise().isReady()) running.resume();
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

/// What a routine can co_await.
class Wait {
public:
    explicit Wait(std::function<bool()> isOver) : isOver(std::move(isOver)) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
        routine.promise().isReady = std::move(isOver);
    }
    void await_resume() const {}

private:
    std::function<bool()> isOver;
};

/// The routine is resumed once a step until it ends or its owner is gone.
void startRoutine(Component& owner, Routine routine);

Wait nextFrame();
/// Game time: it stands still at time scale 0.
Wait waitSeconds(float seconds);
Wait waitUntil(std::function<bool()> condition);

}  // namespace engine
