/*
 * Builds tweens for the properties of a node and queues them on timelines that an `Animator`
 * starts. Each factory goes through `towards`, which pairs a getter and a setter into a function
 * that reads the starting value late and returns another that applies a share of the change.
 * `Sequence` passes its steps on to one timeline, while `Tweens` keeps a shared pointer to each
 * timeline it started, so that it can kill them by name, or all of them when it is destroyed.
 */
#include "platform/engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

namespace vantorra {
namespace {

// Gives exactly `to` at a share of 1, so a finished tween leaves no rounding error. Shares below 0
// or above 1 go past the ends, which the Back eases depend on.
float mix(float from, float to, float share) {
    return std::lerp(from, to, share);
}

Vec2 mix(Vec2 from, Vec2 to, float share) {
    return {mix(from.x, to.x, share), mix(from.y, to.y, share)};
}

/// Takes the property that `get` reads and `set` writes to `aim`.
template <class Target, class Value, class Get, class Set>
Tween towards(Target& node, Value aim, Seconds duration, Get get, Set set) {
    // The outer function reads `from` when it is called, not when the tween is built; the inner
    // one keeps it for every later share. Both hold a plain reference, so they may run only while
    // the node lives.
    return {node, duration, [=, &node]() -> Tween::Apply {
                return [=, &node, from = std::invoke(get, node)](float share) {
                    std::invoke(set, node, mix(from, aim, share));
                };
            }};
}

/// The same for one coordinate of a property, leaving the other free for another tween.
Tween towards(Node& node, float Vec2::*axis, float aim, Seconds duration, Vec2 (Node::*get)() const,
              void (Node::*set)(Vec2)) {
    return towards(
        node, aim, duration, [=](Node& target) { return (target.*get)().*axis; },
        [=](Node& target, float coordinate) {
            // Read afresh at every step: a value kept from the start would undo what a tween of
            // the other coordinate has written since, as when `moveXTo` is joined with `moveYTo`.
            Vec2 value = (target.*get)();
            value.*axis = coordinate;
            (target.*set)(value);
        });
}

// Runs from 0 to 1 but dips below 0 first: halfway through it is at about -0.088.
float backIn(float time) {
    constexpr float overshoot = 1.70158f;  // Swings out by a tenth of the way.
    return time * time * ((overshoot + 1) * time - overshoot);
}

}  // namespace

// The Out curves are In curves run backwards, 1 - f(1 - time): at 0.5 InQuad gives 0.25 and
// OutQuad 0.75. The two halves of InOutQuad meet at 0.5. InBack and OutBack leave the range from 0
// to 1 on the way.
float eased(Ease ease, float time) {
    const float rest = 1 - time;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::InQuad: return time * time;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return time < 0.5f ? 2 * time * time : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * time)) / 2;
        case Ease::InBack: return backIn(time);
        case Ease::OutBack: return 1 - backIn(rest);
    }
    // Reached only by a value that is no enumerator.
    return time;
}

// The setters work on a temporary and move it along the chain, so a named tween must be passed
// through `std::move` first.
Tween Tween::ease(Ease ease) && {
    ease_ = ease;
    return std::move(*this);
}

Tween Tween::delay(Seconds delay) && {
    // A negative delay becomes none in `toTicks`.
    delay_ = toTicks(delay);
    return std::move(*this);
}

Tween Tween::onStart(std::function<void()> action) && {
    onStart_ = std::move(action);
    return std::move(*this);
}

Tween Tween::then(std::function<void()> action) && {
    onComplete_ = std::move(action);
    return std::move(*this);
}

Tween moveTo(Node& node, Vec2 position, Seconds duration) {
    return towards(node, position, duration, &Node::position, &Node::setPosition);
}

Tween moveXTo(Node& node, float x, Seconds duration) {
    return towards(node, &Vec2::x, x, duration, &Node::position, &Node::setPosition);
}

Tween moveYTo(Node& node, float y, Seconds duration) {
    return towards(node, &Vec2::y, y, duration, &Node::position, &Node::setPosition);
}

Tween moveToWorld(Node& node, Vec2 worldPosition, Seconds duration) {
    return towards(node, worldPosition, duration, &Node::worldPosition, &Node::setWorldPosition);
}

Tween scaleTo(Node& node, float scale, Seconds duration) {
    // Each axis starts from its own scale: from 1 by 2 to 3, halfway is 2 by 2.5.
    return towards(node, Vec2{scale, scale}, duration, &Node::scale,
                   [](Node& target, Vec2 value) { target.setScale(value); });
}

Tween scaleXTo(Node& node, float scale, Seconds duration) {
    return towards(node, &Vec2::x, scale, duration, &Node::scale, &Node::setScale);
}

Tween scaleYTo(Node& node, float scale, Seconds duration) {
    return towards(node, &Vec2::y, scale, duration, &Node::scale, &Node::setScale);
}

Tween resizeTo(Node& node, Vec2 size, Seconds duration) {
    return towards(
        node, size, duration, [](Node& target) { return target.place().size; }, &Node::setSize);
}

Tween rotateTo(Node& node, float degrees, Seconds duration) {
    return towards(node, degrees, duration, &Node::rotation, &Node::setRotation);
}

Tween fadeTo(Node& node, float alpha, Seconds duration) {
    return towards(node, alpha, duration, &Node::alpha, &Node::setAlpha);
}

Sequence& Sequence::append(Tween tween) {
    timeline_->append(std::move(tween));
    return *this;
}

Sequence& Sequence::join(Tween tween) {
    timeline_->join(std::move(tween));
    return *this;
}

Sequence& Sequence::wait(Seconds duration) {
    timeline_->wait(toTicks(duration));
    return *this;
}

Sequence& Sequence::then(std::function<void()> action) {
    timeline_->call(std::move(action));
    return *this;
}

void Sequence::loop() {
    timeline_->loop();
}

Tweens::Tweens(Engine& engine) : animator_(*engine.animator_) {}

// The owner's life flag is handed to every timeline started here; the constructor above leaves it
// null.
Tweens::Tweens(Node& owner) : animator_(*owner.engine().animator_), isOwnerAlive_(owner.lifeFlag()) {}

Tweens::~Tweens() {
    // A `Sequence` handed out may still share a timeline, so dropping the pointers alone would not
    // end it.
    killAll();
}

Sequence Tweens::sequence(std::string name) {
    // Timelines that are over stay in the list until the next one is started, so this is what
    // keeps it from growing without end.
    std::erase_if(sequences_, [](const auto& timeline) { return timeline->isOver(); });
    return Sequence(sequences_.emplace_back(animator_.start(std::move(name), isOwnerAlive_)));
}

Sequence Tweens::restart(std::string name) {
    // Must come first: afterwards the new sequence would bear the same name and be killed with the
    // rest.
    kill(name);
    return sequence(std::move(name));
}

void Tweens::kill(std::string_view name) {
    for (const auto& timeline : sequences_)
        if (timeline->name() == name) timeline->kill();
}

void Tweens::killAll() {
    for (const auto& timeline : sequences_) timeline->kill();
}

bool Tweens::isPlaying(std::string_view name) const {
    // The name alone is not enough, as the list may still hold timelines that are over.
    return std::ranges::any_of(
        sequences_, [name](const auto& timeline) { return timeline->name() == name && !timeline->isOver(); });
}

bool Tweens::isPlaying() const {
    return !std::ranges::all_of(sequences_, &Timeline::isOver);
}

}  // namespace vantorra
