#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Tweens.h"

namespace vantorra {

class Scheduler;

/// The steps of one sequence, each at its distance from the start.
class Timeline {
public:
    Timeline(std::string name, Ticks start, std::shared_ptr<const bool> isOwnerAlive)
        : name_(std::move(name)), start_(start), isOwnerAlive_(std::move(isOwnerAlive)) {}

    void append(Tween tween);
    void join(Tween tween);
    void wait(Ticks duration);
    void call(std::function<void()> action);
    void loop() { loops_ = true; }

    /// Plays up to `now`. `moment` is set to the exact time of each callback before it runs.
    void advance(Ticks now, std::optional<Ticks>& moment);
    void kill() { isOver_ = true; }
    void drop(const Node& node);

    const std::string& name() const { return name_; }
    bool isOver() const { return isOver_ || (isOwnerAlive_ && !*isOwnerAlive_); }
    bool animates(const Node& node) const;

private:
    enum class Phase { Waiting, Playing, Done, Dropped };

    struct Step {
        Ticks start;
        std::optional<Tween> tween;  ///< None for a plain call.
        std::function<void()> action;
        Tween::Apply apply;
        Phase phase = Phase::Waiting;
    };

    void playPass(Ticks time, std::optional<Ticks>& moment);
    void playTween(Step& step, Ticks time, std::optional<Ticks>& moment);
    void dropStep(Step& step);
    bool canPlay(const Step& step) const;

    std::string name_;
    Ticks start_;
    std::shared_ptr<const bool> isOwnerAlive_;
    std::vector<std::unique_ptr<Step>> steps_;  ///< Boxed, as a callback may add steps while one is being played.
    /// The steps before it are done or dropped, so a pass starts there; a loop that starts over sets it back.
    std::size_t firstLive_ = 0;
    Ticks lastAppendedAt_{};
    Ticks length_{};
    bool loops_ = false;
    bool isOver_ = false;
};

/// Plays every sequence of an engine, oldest first. Components use it through `Tweens`.
class Animator {
public:
    explicit Animator(const Scheduler& scheduler) : scheduler_(scheduler) {}

    /// A sequence started by another's callback starts at that callback's exact time, so no part of a frame is lost.
    std::shared_ptr<Timeline> start(std::string name, std::shared_ptr<const bool> isOwnerAlive);
    void advance();

    void kill(const Node& node);
    bool animates(const Node& node) const;
    bool isIdle() const;

private:
    const Scheduler& scheduler_;
    std::vector<std::shared_ptr<Timeline>> timelines_;
    std::optional<Ticks> moment_;
};

}  // namespace vantorra
