#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "platform/engine/Time.h"

namespace vantorra {

struct TaskStep {
    Ticks delay{};                ///< Zero means the next frame.
    std::optional<Ticks> period;  ///< Set for a step that repeats.
    std::function<bool()> condition;
    std::function<void()> action;
};

/// Shared by its `Tasks` and the scheduler, so that neither is left with a dangling pointer by the other.
struct TaskState {
    std::string name;
    std::shared_ptr<const bool> isOwnerAlive;  ///< Null without an owning node.
    std::list<TaskStep> steps;                 ///< Those still to come.
    bool isStopped = false;

    bool isRunning() const { return !isStopped && !steps.empty() && (!isOwnerAlive || *isOwnerAlive); }
};

/// The engine's time and the tasks that wait on it. Components use it through `Tasks`.
class Scheduler {
public:
    void addStep(const std::shared_ptr<TaskState>& task, TaskStep step);
    /// Runs one frame. While a timed step runs, `now()` is the moment it was due.
    void advance(Ticks elapsed);

    Ticks now() const { return now_; }
    Ticks frameLength() const { return frameLength_; }
    std::optional<Ticks> timeUntilDue();

private:
    struct Timer {
        Ticks due;
        std::uint64_t order;
        std::shared_ptr<TaskState> task;

        bool operator>(const Timer& other) const { return due != other.due ? due > other.due : order > other.order; }
    };

    void wait(const std::shared_ptr<TaskState>& task, Ticks delay);
    void runStep(const std::shared_ptr<TaskState>& task);

    Ticks now_{};
    Ticks frameLength_{};
    std::uint64_t timersMade_ = 0;
    // A running task is in exactly one of these. A stopped one is dropped when its turn comes.
    std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers_;
    std::vector<std::shared_ptr<TaskState>> nextFrame_;
    std::vector<std::shared_ptr<TaskState>> thisFrame_;
};

}  // namespace vantorra
