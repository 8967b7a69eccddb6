#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Time.h"

namespace vantorra {

class Engine;
class Node;
class Scheduler;
struct TaskState;

/// Adds steps to a task that has just been started. Each step begins when the one before it has run, and counts from
/// the moment that one was due, so frames add no drift. No step runs inside the call that adds it.
class Task {
public:
    Task& after(Seconds delay, std::function<void()> action);
    Task& nextFrame(std::function<void()> action) { return after(0s, std::move(action)); }
    /// Tests `condition` on every frame.
    Task& when(std::function<bool()> condition, std::function<void()> action);

    // These repeat until the task is stopped.
    void every(Seconds period, std::function<void()> action) { every(period, period, std::move(action)); }
    void every(Seconds firstDelay, Seconds period, std::function<void()> action);
    void eachFrame(std::function<void(float seconds)> action);
    void eachFixedStep(std::function<void()> action) { every(fixedStep, std::move(action)); }

private:
    friend class Tasks;
    Task(Scheduler& scheduler, std::shared_ptr<TaskState> state) : scheduler_(scheduler), state_(std::move(state)) {}

    Scheduler& scheduler_;
    std::shared_ptr<TaskState> state_;
};

/// A component's timed tasks; they end with it. Tasks due at the same moment run in the order they were scheduled.
/// A callback may stop or restart any task, its own included, and may destroy the owner.
///
///     tasks.restart("sayBotIhale").after(800ms, [this] { sayBotIhale(); });
class Tasks {
public:
    explicit Tasks(Engine& engine);
    /// These tasks also end when `owner` is destroyed.
    explicit Tasks(Node& owner);
    ~Tasks();
    Tasks(const Tasks&) = delete;
    Tasks& operator=(const Tasks&) = delete;

    /// A new task, beside any others of that name.
    Task start(std::string name = {});
    /// A new task in place of all of that name.
    Task restart(std::string name);
    /// A new task without a name.
    Task after(Seconds delay, std::function<void()> action) { return start().after(delay, std::move(action)); }

    void stop(std::string_view name);
    void stopAll();
    /// Whether a step is still to come; false inside a task's last callback.
    bool isRunning(std::string_view name) const;

private:
    Scheduler& scheduler_;
    std::shared_ptr<const bool> isOwnerAlive_;
    std::vector<std::shared_ptr<TaskState>> tasks_;
};

}  // namespace vantorra
