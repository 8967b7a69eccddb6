#include "platform/engine/Carousel.h"

#include <algorithm>
#include <cmath>

namespace vantorra {
namespace {

/// A drag released faster than this, in units a second, turns the page however short it was.
constexpr float flickSpeed = 300;
/// So does one that has come this share of the way.
constexpr float turningShare = 0.25f;

}  // namespace

Carousel::Carousel(NodeSetup setup, float pitch) : ScrollView(std::move(setup), Axis::Horizontal), pitch_(pitch) {}

void Carousel::arrange() {
    const Node* middle = page_ < pageCount() ? pages_[page_].get() : nullptr;
    int page = page_;
    pages_.clear();
    for (Node* child : content().children()) {
        if (!child->isActive()) continue;
        if (child == middle) page = pageCount();
        pages_.emplace_back(*child);
    }
    // The content is one view long plus the distance between the outer pages, so it centres them at any width.
    const float span = pitch_ * static_cast<float>(std::max(pageCount() - 1, 0));
    for (int i = 0; i < pageCount(); ++i)
        pages_[i]->setPosition({pitch_ * static_cast<float>(i) - span / 2, pages_[i]->position().y});
    content().setPlace({.size = {span, 0}, .stretch = Stretch::Both});
    jumpTo(page);
}

void Carousel::snapTo(int page) {
    page = nearestPage(page);
    glideTo(pitch_ * static_cast<float>(page));
    select(page);
}

void Carousel::jumpTo(int page) {
    page = nearestPage(page);
    scrollTo(pitch_ * static_cast<float>(page));
    select(page);
}

int Carousel::nearestPage(int page) const {
    return std::max(std::min(page, pageCount() - 1), 0);
}

void Carousel::select(int page) {
    if (std::exchange(page_, page) != page) notify(onPageChanged, page);
}

void Carousel::settle(float velocity) {
    const float position = pagePosition();
    const bool isFlick = std::abs(velocity) > flickSpeed;
    const bool goesOn = isFlick ? velocity > 0 : position > static_cast<float>(page_);
    const float slack = isFlick ? 0 : turningShare;
    snapTo(static_cast<int>(goesOn ? std::ceil(position - slack) : std::floor(position + slack)));
}

bool Carousel::wheel(float notchesDown) {
    // A touchpad sends many small steps; they turn one page at a time.
    const bool isNearlyAtRest = std::abs(pagePosition() - static_cast<float>(page_)) < turningShare;
    if (notchesDown != 0 && isNearlyAtRest) snapTo(page_ + (notchesDown > 0 ? 1 : -1));
    return true;
}

}  // namespace vantorra
