#include "sim/shots/LayoutCheck.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "account/ui/NotificationPanel.h"
#include "account/ui/PanelAnimator.h"
#include "account/ui/Theme.h"
#include "account/ui/Ui.h"
#include "platform/engine/Button.h"
#include "platform/engine/Carousel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InputField.h"
#include "platform/engine/Text.h"
#include "sim/Screen.h"
#include "sim/shots/LayoutShapes.h"
#include "sim/shots/TableCheck.h"
#include "table/view/CardPicker.h"
#include "table/view/SeatView.h"

namespace vantorra::sim {
namespace {

/// What a text needs between itself and a badge beside it, to read apart from it. An icon may stand closer: it goes
/// with the text.
constexpr float clearance = 8;

/// The part of `rect` that the node's clipping ancestors let through, and the innermost of them that cut it.
struct Visible {
    Rect rect;
    const Node* cutBy = nullptr;
};

Visible visiblePart(const Node& node, Rect rect) {
    Visible visible{rect};
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->clipsChildren()) continue;
        const Rect clipped = visible.rect.intersection(ancestor->worldRect());
        if (clipped != visible.rect && !visible.cutBy) visible.cutBy = ancestor;
        visible.rect = clipped;
    }
    return visible;
}

/// A carousel comes to rest with its pages whole; a list may rest with a row half out of it, which shows that there is
/// more to scroll to.
bool isCarousel(const Node* node) {
    return dynamic_cast<const Carousel*>(node) != nullptr;
}

/// The cards of a hand overlap in their fan, as in look.png, and each is tapped on its open part.
bool areHeldCards(const Node& a, const Node& b) {
    return dynamic_cast<const HeldCard*>(a.parent()) && dynamic_cast<const HeldCard*>(b.parent());
}

bool isPill(const Node& node) {
    const auto* box = dynamic_cast<const Box*>(&node);
    if (!box || !isInSight(*box)) return false;
    const Vec2 size = box->size();
    return size.x > size.y && 2 * box->style().radius >= size.y;
}

/// The pill that a text is drawn on: one drawn before it, in its group or in the group around that, or the group
/// itself, under the middle of the text.
const Box* pillBehind(const Text& text, const Rect& ink) {
    constexpr int levels = 2;
    const Vec2 middle{(ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2};
    const auto under = [&](const Node& node) {
        const Rect rect = node.worldRect();
        return isPill(node) && middle.x > rect.left && middle.x < rect.right && middle.y > rect.top &&
               middle.y < rect.bottom;
    };
    const Node* node = &text;
    for (int level = 0; level < levels && node->parent(); ++level, node = node->parent()) {
        const std::vector<Node*> siblings = node->parent()->children();
        for (auto sibling = std::ranges::find(siblings, node); sibling != siblings.begin();)
            if (under(**--sibling)) return static_cast<const Box*>(*sibling);
        if (under(*node->parent())) return static_cast<const Box*>(node->parent());
    }
    return nullptr;
}

std::vector<const Node*> tappablesInReach(const Engine& engine) {
    std::vector<const Node*> tappables;
    for (const Node* node : shownNodes(engine)) {
        const bool isTappable = dynamic_cast<const Button*>(node) || dynamic_cast<const InputField*>(node);
        if (isTappable && tapPoint(*node)) tappables.push_back(node);
    }
    return tappables;
}

class Inspector {
public:
    explicit Inspector(const Ui& ui)
        : ui_(ui), canvas_(Rect::around({}, ui.engine.canvasSize())), safeArea_(ui.safeArea()) {}

    std::vector<std::string> inspect() {
        checkTexts();
        checkTappables();
        checkPanels();
        for (std::string& finding : checkTable(ui_.engine)) findings_.push_back(std::move(finding));
        return std::move(findings_);
    }

private:
    void report(const Node& node, std::string_view fault) {
        findings_.push_back(fmt::format("{} {}", node.path(), fault));
    }

    /// Everything that is read or tapped stays on the screen, and inside its safe area.
    void checkPlace(const Node& node, const Rect& rect) {
        if (!holds(canvas_, rect))
            report(node, "leaves the screen");
        else if (!holds(safeArea_, rect))
            report(node, "leaves the safe area");
    }

    /// As the hand does in look.png, a tap target may run off the bottom edge, if what stays in the safe area is still
    /// one of the touch size. A backdrop, which a tap beside a dialog reaches, covers the whole screen.
    void checkTapPlace(const Node& node, const Rect& rect) {
        if (holds(rect, canvas_)) return;
        Rect kept = rect;
        kept.bottom = std::min(kept.bottom, safeArea_.bottom);
        const bool runsOffTheBottom = kept != rect && holds(safeArea_, kept) && kept.height() >= theme::touchSize;
        if (!runsOffTheBottom) checkPlace(node, rect);
    }

    void checkTexts() {
        for (const Text* text : textsInSight(ui_.engine)) {
            const Visible visible = visiblePart(*text, text->inkRect());
            if (visible.rect.isEmpty()) continue;
            const TextLayout& layout = text->layout();
            const Vec2 across = text->worldTransform().xAxis;
            const float size = layout.font.size * std::hypot(across.x, across.y);
            if (size < smallestTextSize - slack) report(*text, fmt::format("is set in {:.1f} units, too small", size));
            const auto written = static_cast<std::size_t>(std::ranges::count(text->text(), '\n')) + 1;
            if (text->style().oneLineDownTo > 0 && layout.lines.size() > written)
                report(*text, fmt::format("breaks into {} lines", layout.lines.size()));
            if (isCarousel(visible.cutBy)) report(*text, "is cut off by the edge of " + visible.cutBy->path());
            checkPlace(*text, visible.rect);
            checkNeighbours(*text, visible.rect);
            checkPill(*text, visible.rect);
        }
    }

    /// A text keeps clear of what its group draws over it, such as a badge, and does not touch an icon drawn after it.
    /// What is drawn before it, a glow or a background, lies behind it on purpose.
    void checkNeighbours(const Text& text, const Rect& ink) {
        if (!text.parent()) return;
        const std::vector<Node*> siblings = text.parent()->children();
        for (auto sibling = std::ranges::find(siblings, &text) + 1; sibling < siblings.end(); ++sibling) {
            if (!dynamic_cast<const Graphic*>(*sibling) || !isInSight(**sibling)) continue;
            const auto* other = dynamic_cast<const Text*>(*sibling);
            if (other && other->text().empty()) continue;
            Rect room = other ? other->inkRect() : (*sibling)->worldRect();
            const float gap = dynamic_cast<const Image*>(*sibling) ? 0 : clearance;
            room = {room.left - gap, room.top - gap, room.right + gap, room.bottom + gap};
            if (meets(room, ink)) report(text, "runs into " + (*sibling)->path());
        }
    }

    /// A pill's round ends curve away from a line of text, which so keeps to its straight part and the inner two
    /// thirds of each end, where the pill still has most of its height.
    void checkPill(const Text& text, const Rect& ink) {
        const Box* pill = pillBehind(text, ink);
        if (!pill) return;
        const Rect rect = pill->worldRect();
        const float reach = rect.height() / 6;
        if (ink.left < rect.left + reach - slack || ink.right > rect.right - reach + slack)
            report(text, "reaches into the round ends of " + pill->path());
    }

    void checkTappables() {
        const std::vector<const Node*> tappables = tappablesInReach(ui_.engine);
        for (const Node* node : tappables) {
            const Visible visible = visiblePart(*node, node->worldRect());
            checkTapPlace(*node, visible.rect);
            // A row half out of its list is reached by scrolling it in, and a page beside a carousel's middle by
            // swiping it there.
            const Rect area = visible.cutBy ? node->worldRect() : visible.rect;
            if (std::min(area.width(), area.height()) < theme::touchSize - slack)
                report(*node, fmt::format("is {:.0f}x{:.0f}, under the touch size", area.width(), area.height()));
        }
        for (std::size_t first = 0; first < tappables.size(); ++first) {
            for (std::size_t second = first + 1; second < tappables.size(); ++second) {
                const Node& a = *tappables[first];
                const Node& b = *tappables[second];
                if (a.isInside(b) || b.isInside(a) || areHeldCards(a, b)) continue;
                const Rect lower = visiblePart(a, a.worldRect()).rect;
                const Rect upper = visiblePart(b, b.worldRect()).rect;
                // A tap beside a dialog that closes it, or a row with a button on it, is no target to be mistaken
                // for the one on top of it.
                if (holds(lower, upper)) continue;
                if (meets(lower, upper)) report(b, "overlaps " + a.path());
            }
        }
    }

    /// Dialogs and banners stand between the bars, and inside the screen. A banner, which comes by itself, leaves the
    /// seats' pictures in sight, with whose turn it is.
    void checkPanels() {
        std::vector<const Node*> bars;
        for (const Node* bar : ui_.engine.root().findTagged(barTag))
            if (isInSight(*bar)) bars.push_back(bar);
        std::vector<const Node*> pictures;
        for (const Node* node : shownNodes(ui_.engine))
            if (const auto* seat = dynamic_cast<const SeatView*>(node); seat && isInSight(seat->picture()))
                pictures.push_back(&seat->picture());
        for (const Node* node : shownNodes(ui_.engine)) {
            const Node* frame = nullptr;
            if (const auto* panel = dynamic_cast<const PanelAnimator*>(node); panel && panel->isOpen())
                frame = &panel->content();
            const auto* banner = dynamic_cast<const NotificationPanel*>(node);
            if (banner) frame = &banner->content();
            if (!frame || !isInSight(*frame)) continue;
            const Rect rect = frame->worldRect();
            checkPlace(*frame, rect);
            for (const Node* bar : bars)
                if (!bar->isInside(*node) && meets(rect, bar->worldRect())) report(*frame, "crosses " + bar->path());
            if (!banner) continue;
            for (const Node* picture : pictures)
                if (meets(rect, picture->worldRect())) report(*frame, "covers " + picture->path());
        }
    }

    const Ui& ui_;
    Rect canvas_;
    Rect safeArea_;
    std::vector<std::string> findings_;
};

}  // namespace

std::vector<std::string> checkLayout(const Ui& ui) {
    return Inspector(ui).inspect();
}

}  // namespace vantorra::sim
