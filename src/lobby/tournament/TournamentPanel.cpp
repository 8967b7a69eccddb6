/*
 * Draws the waiting stage of a tournament, with the bracket built from the tiers that bracketTiers
 * computes for the fixed number of players. The bracket is laid out in its own unscaled
 * coordinates, with the first group at the origin, and then scaled and centred as one node inside
 * a scroll view. InitializeTournamentContent rebuilds that node, while the show methods only
 * change the texts around it. Captions are handed over as functions, so their localized parts are
 * looked up when the function runs.
 */
#include "lobby/tournament/TournamentPanel.h"

#include <cmath>

#include <fmt/core.h>

#include "account/text/SceneKeys.h"
#include "account/ui/Avatar.h"
#include "account/ui/Buttons.h"
#include "account/ui/Effects.h"
#include "account/ui/Ui.h"
#include "lobby/tournament/Bracket.h"
#include "platform/engine/ScrollView.h"

namespace vantorra {
namespace {

constexpr Vec2 panelSize{theme::dialogWidth, 1150};
constexpr Vec2 groupSize{100, 100};
constexpr float slotSize = 38;
constexpr float slotOffset = 22;
constexpr float lineWidth = 2;
/// A small bracket is enlarged, up to this much, but only as far as it stays whole in its view.
constexpr float largestScale = 1.6f;

/// By `StateOfTournament`.
constexpr const char* stageKeys[] = {"tournament.groups", "tournament.quarterFinals", "tournament.semiFinals",
                                     "tournament.final"};

// The first tier's names carry only the index, later ones the tier counted from 1 as well: tier 0,
// index 1 is "Group_1", and tier 1, index 0 is "Group_2_0". The tag counts tiers from 1
// throughout.
void addGroup(Node& bracket, std::size_t tier, std::size_t index, Vec2 at, bool isOwn) {
    const std::string name = tier == 0 ? fmt::format("Group_{}", index) : fmt::format("Group_{}_{}", tier + 1, index);
    BoxStyle look = isOwn ? theme::ownRowBox : theme::plateBox;
    look.border = isOwn ? theme::gold : theme::tileBox.border;
    look.borderWidth = lineWidth;
    auto& group = bracket.add<Box>(name, {at, groupSize}, look);
    group.setTag(fmt::format("Tier_{}", tier + 1));
    // Four slots in a square, one for each player of a group. With an offset of 22 and a size of
    // 38, each reaches from 3 to 41 units off the centre, which leaves a gap of 6 between slots
    // and stays inside the group's half width of 50.
    for (const float y : {-slotOffset, slotOffset})
        for (const float x : {-slotOffset, slotOffset})
            group.add<Avatar>("Slot", {{x, y}, {slotSize, slotSize}}).showBot();
}

/// Across from a group, then up or down to the one that its winners go on to.
void addPath(Node& bracket, Vec2 from, Vec2 to) {
    const auto addLine = [&bracket](Vec2 a, Vec2 b) {
        // Adding the line width to both sides gives a flat line its thickness and makes the two
        // pieces overlap at the corner instead of leaving a notch.
        const Vec2 size{std::abs(b.x - a.x) + lineWidth, std::abs(b.y - a.y) + lineWidth};
        bracket.add<Box>("Line", {(a + b) / 2, size}, BoxStyle{.fill = theme::botAvatar});
    };
    const Vec2 corner{to.x, from.y};
    addLine({from.x + groupSize.x / 2, from.y}, corner);
    // copysign picks the edge of the target that faces the starting group. From (0, 0) to (150,
    // 150) the path runs from x 50 to 150, then from y 0 to 100, where the target's edge lies.
    addLine(corner, {to.x, to.y + std::copysign(groupSize.y / 2, from.y - to.y)});
}

}  // namespace

TournamentPanel::TournamentPanel(NodeSetup setup, Ui& ui, int tournamentPlayerSize)
    : Dialog(std::move(setup), ui, {.title = "tournament.title", .size = panelSize}),
      ui_(ui),
      tournamentPlayerSize_(tournamentPlayerSize),
      round_(content().add<Label>("numOfHand", {{0, 128}, {theme::rowWidth, 40}, Anchor::Top}, ui, Caption{},
                                  theme::valueText)),
      roomName_(
          content().add<Text>("RoomName", {{0, 168}, {theme::rowWidth, 30}, Anchor::Top}, "", theme::captionText)),
      bracket_(content().add<ScrollView>("tournamentContent", between(206, 264, theme::rowWidth))),
      playerCount_(content().add<Label>("playerCountText", {{0, -168}, {theme::rowWidth, 40}, Anchor::Bottom}, ui,
                                        Caption{}, theme::valueText)) {
    content().add<Spinner>("Spinner", {{0, -236}, {52, 52}, Anchor::Bottom});
    content().add<TextButton>("Leave", {{0, -82}, theme::halfButton, Anchor::Bottom}, ui, ButtonKind::Secondary,
                              sceneKey::exit, [this] { dismiss(); });
}

void TournamentPanel::InitializeTournamentContent(std::optional<int> ownGroup) {
    // The panel can be opened for one tournament after another, and without this the new bracket
    // would be added to the old one.
    bracket_.content().destroyChildren();
    const auto tiers = bracketTiers(tournamentPlayerSize_);
    if (tiers.empty()) return;

    // Measures between group centres: the last tier is the furthest across, and the first tier's
    // last group is the furthest along. Half a group sticks out on each side, hence the added
    // `groupSize` below. For 8 players the span is 150 by 300, and the whole bracket 250 by 400.
    const Vec2 span{tiers.back().front().x, tiers.front().back().y};
    const float across = std::min(bracket_.size().x / (span.x + groupSize.x), largestScale);
    // One that is whole in the view at its own size or larger is shown whole; a longer one is scrolled through.
    const float whole = std::min(across, bracket_.size().y / (span.y + groupSize.y));
    // In a view of 600 by 680, the bracket of 250 by 400 gets a scale of 1.6 both ways and is
    // shown whole. If fitting the height would shrink it below its own size, only the width
    // decides and the rest is scrolled.
    const float scale = whole >= 1 ? whole : across;
    // At least the height of the view, so that a short bracket can be centred in it.
    const float length = std::max((span.y + groupSize.y) * scale, bracket_.size().y);
    bracket_.setContentLength(length);
    // The node's origin is the first group's centre, so half of the scaled span is subtracted to
    // bring the bracket's middle to the middle of the content.
    Node& bracket =
        bracket_.content().add("Bracket", {.at = Vec2{0, length / 2} - span * scale / 2, .anchor = Anchor::Top});
    bracket.setScale(scale);

    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        for (std::size_t index = 0; index < tiers[tier].size(); ++index) {
            const Vec2 at = tiers[tier][index];
            // Groups 0 and 1 lead to group 0 of the next tier, 2 and 3 to group 1. The last tier
            // has no path onwards, and a group without a partner gets none either.
            if (tier + 1 < tiers.size() && index / 2 < tiers[tier + 1].size())
                addPath(bracket, at, tiers[tier + 1][index / 2]);
            // Only the first tier can hold the player's own group. An empty `ownGroup` equals no
            // index, so nothing is lit then.
            addGroup(bracket, tier, index, at, tier == 0 && ownGroup == static_cast<int>(index));
        }
    }
}

void TournamentPanel::showRoomName(std::string name) {
    roomName_.setText(std::move(name));
}

void TournamentPanel::showPlayerCount(int count) {
    // The count is captured by value, so the caption can be formatted again later with the same
    // number.
    playerCount_.setCaption(
        [this, count] { return fmt::format("{}/{}{}", count, tournamentPlayerSize_, ui_.text(" players joined!")); });
}

void TournamentPanel::showRound(int numOfHand) {
    round_.setCaption([this, numOfHand] {
        // The stage and the number of rounds depend on the tournament's size alone; `numOfHand`
        // supplies just the current number. For 8 players the first round ends in 1/2.
        const auto [stage, totalHands] = tournamentFormat(tournamentPlayerSize_);
        return fmt::format("{}  ·  {}/{}", ui_.text(stageKeys[static_cast<int>(stage)]), numOfHand, totalHands);
    });
}

}  // namespace vantorra
