#include "sim/TablePlay.h"

#include <algorithm>
#include <array>

#include "account/Numbers.h"
#include "app/Client.h"
#include "platform/engine/Button.h"
#include "sim/Screen.h"

namespace vantorra::sim {
namespace {

using NameTest = bool (*)(std::string_view name);

void collectLiveButtons(const Node& parent, NameTest isWanted, std::vector<Node*>& buttons) {
    for (std::size_t index = 0; index < parent.childCount(); ++index) {
        Node& child = parent.child(index);
        // Nothing below a node that is not active is shown.
        if (!child.isActive()) continue;
        if (isWanted(child.name())) {
            const auto* button = dynamic_cast<const Button*>(&child);
            if (button && button->isInteractable() && button->isShown()) buttons.push_back(&child);
        }
        collectLiveButtons(child, isWanted, buttons);
    }
}

/// The buttons below the node at `path` that take taps, and whose names pass the test, in the scene's order.
std::vector<Node*> liveButtons(const Player& player, std::string_view path, NameTest isWanted) {
    std::vector<Node*> buttons;
    if (const Node* parent = player.client().engine.root().findShown(path))
        collectLiveButtons(*parent, isWanted, buttons);
    return buttons;
}

bool isNumber(std::string_view name) {
    return parseInt(name).has_value();
}

bool isCard(std::string_view name) {
    return name.starts_with("Card_");
}

bool tapAny(Player& player, const std::vector<Node*>& buttons, Random& random) {
    return !buttons.empty() && player.tryTap(*random.pick(buttons));
}

/// Passing as often as all the bids together keeps the contracts low enough to be made now and then.
bool tapBid(Player& player, Random& random) {
    if (player.tryTap("ihaleSelectionWarningPanel/Confirm")) return true;
    const std::vector<Node*> buttons = liveButtons(player, "ihalePanel", isNumber);
    if (buttons.empty()) return false;
    return random.oneIn(2) ? player.tryTap(*buttons.back()) : tapAny(player, buttons, random);
}

/// Where a first tap only raises a card, a second one plays it.
bool tapCard(Player& player, const TableStatus& status, Random& random) {
    const bool isOwnCard = status.mover == status.ownSeat;
    const auto cards = liveButtons(player, isOwnCard ? "playerCardsParent" : "playerCardsHandoutParent", isCard);
    if (cards.empty()) return false;
    const Handle<Node> card = *random.pick(cards);
    if (!player.tryTap(*card)) return false;
    if (const auto after = player.client().table.status(); card && after && after->isOwnMove) player.tryTap(*card);
    return true;
}

}  // namespace

bool tapTowardsMove(Player& player, Random& random) {
    const auto status = player.client().table.status();
    if (!status || !status->isOwnMove) return false;
    switch (status->phase) {
        case Phase::Auction: return tapBid(player, random);
        case Phase::TrumpChoice: return tapAny(player, liveButtons(player, "kozPanel", isNumber), random);
        case Phase::Exchange:
            return player.tryTap("gommeliChangeCardsBtn") ||
                   tapAny(player, liveButtons(player, "playerCardsParent", isCard), random);
        case Phase::Play: return tapCard(player, *status, random);
        default: return false;
    }
}

bool waveAway(Player& player) {
    constexpr std::array<std::string_view, 3> waysOut{"Close", "Cancel", "Confirm"};
    // Only buttons by these names are tried for a tap, which is what costs: the first within reach wins.
    const std::vector<Node*> shown = shownNodes(player.client().engine);
    for (const std::string_view name : waysOut) {
        for (Node* node : shown) {
            if (node->name() == name && dynamic_cast<const Button*>(node) && player.tryTap(*node)) return true;
        }
    }
    return false;
}

}  // namespace vantorra::sim
