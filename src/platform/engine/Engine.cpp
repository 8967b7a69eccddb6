#include "platform/engine/Engine.h"

#include "platform/engine/Animator.h"
#include "platform/engine/DrawList.h"
#include "platform/engine/Scheduler.h"

namespace vantorra {
namespace {

/// Tasks and tweens take turns frame by frame, so no frame may be long enough to upset their order much.
constexpr Ticks longestFrame = 100ms;

}  // namespace

Engine::Engine(Vec2 screenSize, const TextMetrics& metrics)
    : metrics_(metrics),
      scheduler_(std::make_unique<Scheduler>()),
      animator_(std::make_unique<Animator>(*scheduler_)),
      root_(std::make_unique<Node>(NodeSetup{*this, nullptr, "Root", {}})) {
    setScreenSize(screenSize);
}

Engine::~Engine() {
    // Destructors of nodes then find every handle null, and leave the tree alone.
    root_->markDestroyed();
}

void Engine::setScreenSize(Vec2 pixels) {
    screenSize_ = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    root_->setSize(canvasSize());
    requestRedraw();
}

float Engine::pixelsPerUnit() const {
    return std::min(screenSize_.x / referenceSize.x, screenSize_.y / referenceSize.y);
}

void Engine::update(Seconds elapsed) {
    Ticks left = toTicks(elapsed);
    do {
        const Ticks frame = std::min(left, longestFrame);
        left -= frame;
        scheduler_->advance(frame);
        animator_->advance();
        // Moved out first, as a destructor may destroy further nodes.
        while (!destroyed_.empty()) std::exchange(destroyed_, {}).clear();
    } while (left > Ticks::zero());
}

Ticks Engine::now() const {
    return scheduler_->now();
}

std::optional<Ticks> Engine::timeUntilDue() const {
    return animator_->isIdle() ? scheduler_->timeUntilDue() : Ticks::zero();
}

bool Engine::isAnimating() const {
    return timeUntilDue() == Ticks::zero();
}

void Engine::draw(DrawList& list) {
    const float scale = pixelsPerUnit();
    list.rebuild(*root_, {{scale, 0}, {0, scale}, screenSize_ / 2}, screenSize_);
    needsRedraw_ = false;
}

void Engine::setPaused(bool isPaused) {
    if (std::exchange(isPaused_, isPaused) == isPaused) return;
    input_.pointerCancel();
    Node::notify(hooks.onPause, isPaused);
}

void Engine::setFocused(bool hasFocus) {
    if (!hasFocus) input_.pointerCancel();
}

void Engine::quit() {
    if (!std::exchange(hasQuit_, true)) Node::notify(hooks.onQuit);
}

}  // namespace vantorra
