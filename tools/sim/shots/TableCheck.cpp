#include "sim/shots/TableCheck.h"

#include <optional>

#include <fmt/core.h>

#include "account/ui/NotificationPanel.h"
#include "account/ui/Theme.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "sim/Screen.h"
#include "sim/shots/LayoutShapes.h"
#include "table/view/Balloons.h"
#include "table/view/DeskView.h"
#include "table/view/HandView.h"
#include "table/view/PlayedCardsPanel.h"
#include "table/view/SeatView.h"
#include "table/view/TableTopBar.h"

namespace vantorra::sim {
namespace {

/// A node that stands over the table while play goes on, and the part of it that is on the screen.
struct Cover {
    const Node* node;
    Rect rect;
    /// The balloon that it is part of, which does not cover itself.
    const Node* balloon = nullptr;
};

/// What a player reads the table by: the seats' plates, pictures, badges and totals, the trump, the cards of the trick,
/// the notices in its middle with their arrows, the banners over it, and the words that the other seats say. A text
/// counts by its lines, a box by its own outline.
struct Read {
    const Node* node;
    std::optional<Rect> ink;
    const Node* balloon = nullptr;
};

std::vector<Read> whatIsRead(const std::vector<Node*>& shown) {
    std::vector<Read> read;
    const auto keep = [&read](const Node* node) {
        if (!node || !isInSight(*node)) return;
        if (const auto* text = dynamic_cast<const Text*>(node))
            read.push_back({node, text->inkRect()});
        else
            read.push_back({node, std::nullopt});
    };
    for (const Node* node : shown) {
        if (node->tag() == tableNoticeTag || dynamic_cast<const TrumpIcon*>(node)) keep(node);
        if (const auto* banner = dynamic_cast<const NotificationPanel*>(node)) keep(&banner->content());
        if (const auto* seat = dynamic_cast<const SeatView*>(node)) {
            for (const char* part : {"Widgets/Plate", "Widgets/Badge", "Widgets/totalPointsStatusText"})
                keep(seat->find(part));
            keep(&seat->picture());
        }
        if (const auto* desk = dynamic_cast<const DeskView*>(node); desk && desk->find("deskCards"))
            for (const Node* card : desk->find("deskCards")->children()) keep(card);
        if (dynamic_cast<const Balloons*>(node))
            for (const Node* balloon : node->children())
                if (const auto* words = dynamic_cast<const Text*>(balloon->find("Look/Body/Words"));
                    words && isInSight(*words))
                    read.push_back({words, words->inkRect(), balloon});
    }
    return read;
}

std::vector<Cover> covers(const std::vector<Node*>& shown, const Rect& canvas) {
    std::vector<Cover> found;
    const auto keep = [&](const Node* node, const Node* balloon = nullptr) {
        if (!node || !isInSight(*node)) return;
        const Rect onScreen = node->worldRect().intersection(canvas);
        if (!onScreen.isEmpty()) found.push_back({node, onScreen, balloon});
    };
    for (const Node* node : shown) {
        if (dynamic_cast<const PlayedCardsPanel*>(node)) keep(node);
        if (dynamic_cast<const Balloons*>(node))
            for (const Node* balloon : node->children()) {
                keep(balloon->find("Look/Body"), balloon);
                keep(balloon->find("Look/Tail"), balloon);
            }
    }
    return found;
}

}  // namespace

std::vector<std::string> checkTable(const Engine& engine) {
    std::vector<std::string> findings;
    const std::vector<Node*> shown = shownNodes(engine);
    const Rect canvas = Rect::around({}, engine.canvasSize());
    const std::vector<Read> read = whatIsRead(shown);
    for (const Cover& cover : covers(shown, canvas))
        for (const Read& each : read)
            if (each.balloon && each.balloon == cover.balloon)
                continue;
            else if (each.ink ? meets(cover.rect, *each.ink) : meetsBox(cover.rect, *each.node))
                findings.push_back(fmt::format("{} covers {}", cover.node->path(), each.node->path()));

    // Each card lies over the one before it, and a tap finds the card on top: each card to be played needs a square of
    // the touch size that no later card covers. Cards that a tap does nothing to, as the open hand's while the own hand
    // is played, are only read.
    for (const Node* node : shown) {
        const auto* picker = dynamic_cast<const CardPicker*>(node);
        if (!picker || !picker->takesTaps() || dynamic_cast<const HandView*>(picker)) continue;
        const std::vector<HeldCard*>& cards = picker->cards();
        for (auto card = cards.begin(); card != cards.end(); ++card) {
            if (!tapPoint((*card)->button)) continue;
            std::vector<Rect> above;
            for (auto other = card + 1; other != cards.end(); ++other)
                if (isInSight((*other)->button)) above.push_back((*other)->button.worldRect());
            const Rect rect = (*card)->button.worldRect();
            const float open = openSquare(rect, above);
            if (open < theme::touchSize - slack)
                findings.push_back(fmt::format("{} is open {:.0f}x{:.0f} at most, under the touch size",
                                               (*card)->button.path(), open, open));
        }
    }
    return findings;
}

}  // namespace vantorra::sim
