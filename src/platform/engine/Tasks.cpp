/*
 * Adds steps to tasks and keeps the list by which a component finds and stops its own. The
 * scheduler shares each task's state while a step waits, so stopping just sets a flag, which is
 * read when the step's turn comes.
 */
#include "platform/engine/Tasks.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Scheduler.h"

namespace vantorra {

Task& Task::after(Seconds delay, std::function<void()> action) {
    scheduler_.addStep(state_, {.delay = toTicks(delay), .action = std::move(action)});
    return *this;
}

Task& Task::when(std::function<bool()> condition, std::function<void()> action) {
    scheduler_.addStep(state_, {.condition = std::move(condition), .action = std::move(action)});
    return *this;
}

void Task::every(Seconds firstDelay, Seconds period, std::function<void()> action) {
    scheduler_.addStep(state_, {.delay = toTicks(firstDelay), .period = toTicks(period), .action = std::move(action)});
}

void Task::eachFrame(std::function<void(float seconds)> action) {
    // A zero period puts the step back in the list for the next frame. The frame length is read
    // when the step runs, not when it is added.
    every(0s, [&scheduler = scheduler_, action = std::move(action)] {
        action(std::chrono::duration<float>(scheduler.frameLength()).count());
    });
}

Tasks::Tasks(Engine& engine) : scheduler_(*engine.scheduler_) {}

Tasks::Tasks(Node& owner) : scheduler_(*owner.engine().scheduler_), isOwnerAlive_(owner.lifeFlag()) {}

// The scheduler may hold these states for longer than this list does, so they have to be flagged,
// not merely released.
Tasks::~Tasks() {
    stopAll();
}

Task Tasks::start(std::string name) {
    // A task that only this list still holds has ended.
    std::erase_if(tasks_, [](const auto& task) { return task->isStopped || task.use_count() == 1; });
    tasks_.push_back(std::make_shared<TaskState>(TaskState{std::move(name), isOwnerAlive_}));
    return {scheduler_, tasks_.back()};
}

Task Tasks::restart(std::string name) {
    // Stopping comes first, or the new task would be stopped along with the old ones of its name.
    stop(name);
    return start(std::move(name));
}

void Tasks::stop(std::string_view name) {
    for (const auto& task : tasks_)
        if (task->name == name) task->isStopped = true;
}

void Tasks::stopAll() {
    for (const auto& task : tasks_) task->isStopped = true;
}

// A task that has been started but given no step yet does not count.
bool Tasks::isRunning(std::string_view name) const {
    return std::ranges::any_of(tasks_, [name](const auto& task) { return task->name == name && task->isRunning(); });
}

}  // namespace vantorra
