/*
 * Turns drags, wheel notches and jumps into one offset along the view's axis, from which
 * `setOffset` places the content. The end of a drag goes to `settle`, which coasts frame by frame
 * until slow; `glideTo` then eases to an offset in range and finishes through `scrollTo`. Drags,
 * glides and jumps stop the running tasks first, so that two motions do not fight over the offset.
 */
#include "platform/engine/ScrollView.h"

#include <cmath>

namespace vantorra {
namespace {

constexpr float overPullResistance = 0.5f;
constexpr float overPullPerNormalizedUnit = 250;
constexpr float wheelStep = 120;
// Rates of exponential decay, a second.
constexpr float friction = 2.5f;
constexpr float overPullFriction = 40;
constexpr float glideRate = 14;
// Below these, movement ends.
constexpr float restingSpeed = 30;
constexpr float restingDistance = 0.5f;

constexpr const char* coasting = "coast";
constexpr const char* gliding = "glide";

Place contentPlace(Axis axis) {
    return axis == Axis::Vertical ? Place{.anchor = Anchor::Top, .stretch = Stretch::Width}
                                  : Place{.anchor = Anchor::Left, .stretch = Stretch::Height};
}

}  // namespace

ScrollView::ScrollView(NodeSetup setup, Axis axis)
    : Node(std::move(setup)), axis_(axis), content_(add("Content", contentPlace(axis))) {
    setClipsChildren(true);
    setBlocksInput(true);
}

// With spacing 10 and padding 5, two children of length 100 get their centres at 55 and 165, and
// the content becomes 220 long.
void ScrollView::stack(float spacing, float padding) {
    float next = padding;
    float end = padding;
    for (Node* child : content_.children()) {
        if (!child->isActive()) continue;
        const float length = along(child->size());
        Place place = child->place();
        place.anchor = contentPlace(axis_).anchor;
        // Replaces the part of the position along the axis and keeps the part across it.
        place.at = place.at - onAxis(along(place.at)) + onAxis(next + length / 2);
        child->setPlace(place);
        end = next + length;
        next = end + spacing;
    }
    setContentLength(end + padding);
}

void ScrollView::setContentLength(float length) {
    content_.setSize(onAxis(length));
    glideAim_ = clamped(glideAim_);
    // A moving view may stay out of range, as its own motion brings it back; one at rest has to be
    // clamped here.
    setOffset(isMoving() ? offset_ : clamped(offset_));
}

float ScrollView::maxOffset() const {
    return std::max(along(content_.size()) - along(size()), 0.0f);
}

float ScrollView::clamped(float offset) const {
    return std::clamp(offset, 0.0f, maxOffset());
}

void ScrollView::setOffset(float offset) {
    // The content is placed by its centre: 1000 long, it sits at 500 for offset 0 and at 300 for
    // offset 200.
    content_.setPosition(onAxis(along(content_.place().size) / 2 - offset));
    if (std::exchange(offset_, offset) != offset) notify(onScroll);
}

void ScrollView::scrollTo(float offset) {
    tasks_.stopAll();
    pulledTo_ = clamped(offset);
    setOffset(pulledTo_);
}

void ScrollView::reveal(const Node& node) {
    // Measured from the middle of the view. In a view of 400, a node of 100 has a slack of 150, so
    // a centre at 250 scrolls by 100. A node longer than the view has no slack and is centred.
    const float centre = along(worldTransform().unapply(node.worldPosition()));
    const float slack = std::max((along(size()) - along(node.size())) / 2, 0.0f);
    scrollTo(offset_ + centre - std::clamp(centre, -slack, slack));
}

float ScrollView::normalizedPosition() const {
    const float within = clamped(offset_);
    // The test avoids dividing by zero when the content fits the view.
    return 1 - (within > 0 ? within / maxOffset() : 0) - (offset_ - within) / overPullPerNormalizedUnit;
}

bool ScrollView::isMoving() const {
    return isDragged_ || tasks_.isRunning(coasting) || tasks_.isRunning(gliding);
}

bool ScrollView::beginDrag(Axis axis) {
    if (axis != axis_) return false;
    tasks_.stopAll();
    isDragged_ = true;
    // Undoes the resistance that `drag` applies, so content caught while over-pulled does not
    // jump: offset -50 gives -100, which `drag` halves to -50 again.
    pulledTo_ = clamped(offset_) + (offset_ - clamped(offset_)) / overPullResistance;
    return true;
}

void ScrollView::drag(Vec2 movement) {
    pulledTo_ -= along(movement);
    setOffset(std::lerp(clamped(pulledTo_), pulledTo_, overPullResistance));
}

void ScrollView::endDrag(Vec2 unitsPerSecond) {
    isDragged_ = false;
    settle(-along(unitsPerSecond));
    notify(onEndDrag);
}

bool ScrollView::wheel(float notchesDown) {
    // Adds to the aim of a running glide, so quick notches add up instead of restarting from
    // wherever the content has got to.
    if (!isDragged_) glideTo((tasks_.isRunning(gliding) ? glideAim_ : offset_) + notchesDown * wheelStep);
    return true;
}

void ScrollView::settle(float velocity) {
    velocity_ = velocity;
    tasks_.start(coasting).eachFrame([this](float seconds) { coast(seconds); });
}

void ScrollView::coast(float seconds) {
    const float rate = offset_ == clamped(offset_) ? friction : overPullFriction;
    const float slower = velocity_ * std::exp(-rate * seconds);
    // The exact distance covered while the speed decays over the frame, so the path does not
    // depend on the frame rate.
    const float travelled = (std::exchange(velocity_, slower) - slower) / rate;
    if (std::abs(velocity_) < restingSpeed)
        glideTo(offset_);
    else
        setOffset(offset_ + travelled);
}

void ScrollView::glideTo(float offset) {
    glideAim_ = clamped(offset);
    // May run inside the coasting callback. The scheduler still holds that task, so its function
    // outlives the call.
    tasks_.stopAll();
    tasks_.start(gliding).eachFrame([this](float seconds) {
        const float distance = (offset_ - glideAim_) * std::exp(-glideRate * seconds);
        if (std::abs(distance) < restingDistance)
            scrollTo(glideAim_);
        else
            setOffset(glideAim_ + distance);
    });
}

}  // namespace vantorra
