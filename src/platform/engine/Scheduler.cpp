/*
 * Moves a clock forward and runs the front step of each waiting task, taken from a heap ordered by
 * due time or from a list for the next frame. `addStep` and `runStep` both queue through `wait`;
 * `advance` drains the due timers first, then the frame list.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>

namespace vantorra {

void Scheduler::addStep(const std::shared_ptr<TaskState>& task, TaskStep step) {
    task->steps.push_back(std::move(step));
    if (task->steps.size() == 1) wait(task, task->steps.front().delay);
}

void Scheduler::advance(Ticks elapsed) {
    frameLength_ = elapsed;
    const Ticks end = now_ + elapsed;
    // Swapped before any step runs, so a step that asks for the next frame from here on lands in
    // the other list and does not run twice.
    thisFrame_.swap(nextFrame_);
    while (!timers_.empty() && timers_.top().due <= end) {
        const Timer timer = timers_.top();
        timers_.pop();
        // Repeats count from the due time: a 30 ms period begun at 0 runs at 30, 60 and 90 in a
        // 100 ms frame.
        now_ = timer.due;
        runStep(timer.task);
    }
    now_ = end;
    for (const auto& task : thisFrame_) runStep(task);
    thisFrame_.clear();
}

std::optional<Ticks> Scheduler::timeUntilDue() {
    if (std::ranges::any_of(nextFrame_, &TaskState::isRunning)) return Ticks::zero();
    while (!timers_.empty() && !timers_.top().task->isRunning()) timers_.pop();
    if (timers_.empty()) return std::nullopt;
    return timers_.top().due - now_;
}

void Scheduler::wait(const std::shared_ptr<TaskState>& task, Ticks delay) {
    if (delay == Ticks::zero())
        nextFrame_.push_back(task);
    else
        timers_.push({now_ + delay, timersMade_++, task});
}

void Scheduler::runStep(const std::shared_ptr<TaskState>& task) {
    if (!task->isRunning()) return;
    TaskStep& step = task->steps.front();
    if (step.condition && !step.condition()) {
        wait(task, Ticks::zero());
    } else if (step.period) {
        wait(task, *step.period);
        step.action();
    } else {
        const auto action = std::move(step.action);
        task->steps.pop_front();
        if (!task->steps.empty()) wait(task, task->steps.front().delay);
        if (action) action();
    }
}

}  // namespace vantorra
