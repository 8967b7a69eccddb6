#pragma once

#include <functional>
#include <vector>

#include "platform/engine/ScrollView.h"

namespace vantorra {

/// A horizontal view that comes to rest with one page in its middle. The pages are the content's active children.
class Carousel : public ScrollView {
public:
    /// `pitch` is the distance from one page's centre to the next.
    Carousel(NodeSetup setup, float pitch);

    /// Call after adding, removing, reordering or switching pages. The page in the middle stays there.
    void arrange();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// The page at rest, or being moved to.
    int page() const { return page_; }
    /// In pages, with a fraction while it moves.
    float pagePosition() const { return offset() / pitch_; }
    void snapTo(int page);
    void jumpTo(int page);

    std::function<void(int page)> onPageChanged;

private:
    void settle(float velocity) override;
    bool wheel(float notchesDown) override;
    void select(int page);
    int nearestPage(int page) const;

    float pitch_;
    int page_ = 0;
    std::vector<Handle<Node>> pages_;
};

}  // namespace vantorra
