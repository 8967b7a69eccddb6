/*
 * Plays sequences of tweens and calls against the scheduler's clock. Building a Timeline only
 * records steps with their start offsets; Animator::advance() later sends the timelines through
 * playPass(), which hands tweens to playTween() and runs plain calls itself. The shared moment_
 * holds the exact time of the callback being run, and start() reads it so that a chained sequence
 * begins there. Ended timelines are erased after the whole round, so the list does not shrink
 * while callbacks run.
 */
#include "platform/engine/Animator.h"

#include <algorithm>

#include "platform/engine/Scheduler.h"

namespace vantorra {

void Timeline::append(Tween tween) {
    lastAppendedAt_ = length_;
    join(std::move(tween));
}

// Starts with the latest append, while append() first moves that point to the end. After A of 300
// ms is appended, B of 500 ms joined with a delay of 100 starts at 100 and makes length_ 600,
// where the next append begins.
void Timeline::join(Tween tween) {
    const Ticks start = lastAppendedAt_ + tween.delay_;
    length_ = std::max(length_, start + tween.duration_);
    steps_.push_back(std::make_unique<Step>(Step{.start = start, .tween = std::move(tween)}));
}

// A join after a wait starts where the wait starts, an append where it ends.
void Timeline::wait(Ticks duration) {
    lastAppendedAt_ = length_;
    length_ += duration;
}

void Timeline::call(std::function<void()> action) {
    lastAppendedAt_ = length_;
    steps_.push_back(std::make_unique<Step>(Step{.start = length_, .action = std::move(action)}));
}

void Timeline::advance(Ticks now, std::optional<Ticks>& moment) {
    while (!isOver()) {
        playPass(now - start_, moment);
        if (now - start_ < length_) return;
        // A loop of zero length would never catch up with `now`, so it ends after one pass.
        if (!loops_ || length_ == Ticks::zero()) return kill();
        // Moving the start by one length keeps the remainder: 250 ms into a 100 ms loop, the
        // passes see 250, 150 and 50.
        start_ += length_;
        firstLive_ = 0;
        for (const auto& step : steps_)
            if (step->phase == Phase::Done) step->phase = Phase::Waiting;
    }
}

void Timeline::playPass(Ticks time, std::optional<Ticks>& moment) {
    const auto isSpent = [](const Step& step) { return step.phase == Phase::Done || step.phase == Phase::Dropped; };
    while (firstLive_ < steps_.size() && isSpent(*steps_[firstLive_])) ++firstLive_;
    for (std::size_t i = firstLive_; i < steps_.size() && !isOver(); ++i) {
        Step& step = *steps_[i];
        if (isSpent(step)) continue;
        if (step.tween && !step.tween->node_) {
            dropStep(step);
        } else if (time < step.start) {
            // Steps are not sorted by start, as a delay can put an earlier one later, so the pass
            // goes on.
            continue;
        } else if (step.tween) {
            playTween(step, time, moment);
        } else {
            step.phase = Phase::Done;
            // Seen from its last callback, a sequence is over.
            if (!loops_ && i + 1 == steps_.size() && time >= length_) kill();
            moment = start_ + step.start;
            if (step.action) step.action();
        }
    }
}

void Timeline::playTween(Step& step, Ticks time, std::optional<Ticks>& moment) {
    const Tween& tween = *step.tween;
    const auto wasStoppedByCallback = [&] {
        if (!tween.node_) dropStep(step);
        return isOver() || step.phase == Phase::Dropped;
    };
    if (step.phase == Phase::Waiting) {
        step.phase = Phase::Playing;
        moment = start_ + step.start;
        if (tween.onStart_) tween.onStart_();
        if (wasStoppedByCallback()) return;
        // Called when the tween first plays, after onStart_, and again on each loop.
        step.apply = tween.begin_();
    }
    const Ticks played = std::min(time - step.start, tween.duration_);
    moment = start_ + step.start + played;
    if (played < tween.duration_)
        return step.apply(eased(tween.ease_, static_cast<float>(Seconds(played) / tween.duration_)));
    // A zero duration comes straight here, so the share above never divides by zero.
    step.apply(1);
    if (wasStoppedByCallback()) return;
    step.phase = Phase::Done;
    if (tween.onComplete_) tween.onComplete_();
}

void Timeline::drop(const Node& node) {
    for (const auto& step : steps_)
        if (canPlay(*step) && step->tween->node_.get() == &node) dropStep(*step);
}

void Timeline::dropStep(Step& step) {
    step.phase = Phase::Dropped;
    // Plain calls do not keep a timeline alive: when a drop leaves no tween to play, calls still
    // waiting never run.
    if (std::ranges::none_of(steps_, [this](const auto& other) { return canPlay(*other); })) kill();
}

bool Timeline::canPlay(const Step& step) const {
    const bool isSpent = step.phase == Phase::Dropped || (step.phase == Phase::Done && !loops_);
    return !isSpent && step.tween && step.tween->node_;
}

bool Timeline::animates(const Node& node) const {
    return !isOver() && std::ranges::any_of(steps_, [&](const auto& step) {
        return canPlay(*step) && step->tween->node_.get() == &node;
    });
}

// Add the steps before the next advance(), which ends a timeline that is still empty.
std::shared_ptr<Timeline> Animator::start(std::string name, std::shared_ptr<const bool> isOwnerAlive) {
    return timelines_.emplace_back(
        std::make_shared<Timeline>(std::move(name), moment_.value_or(scheduler_.now()), std::move(isOwnerAlive)));
}

void Animator::advance() {
    // By index, as callbacks add to the list; what they add first plays on the next frame.
    for (std::size_t i = 0, count = timelines_.size(); i < count; ++i)
        timelines_[i]->advance(scheduler_.now(), moment_);
    // Outside callbacks, start() must fall back to the scheduler's time.
    moment_.reset();
    std::erase_if(timelines_, [](const auto& timeline) { return timeline->isOver(); });
}

void Animator::kill(const Node& node) {
    for (const auto& timeline : timelines_) timeline->drop(node);
}

bool Animator::animates(const Node& node) const {
    return std::ranges::any_of(timelines_, [&](const auto& timeline) { return timeline->animates(node); });
}

bool Animator::isIdle() const {
    return std::ranges::all_of(timelines_, &Timeline::isOver);
}

}  // namespace vantorra
