/*
 * Builds one line of a leaderboard in two steps: the constructor draws the background and the rank
 * and leaves the row disabled, and fill() adds the player and enables it. Each call of fill() adds
 * nodes and removes none, so a row is filled once.
 */
#include "social/boards/BoardRow.h"

#include "account/PlayerProfile.h"
#include "account/ui/CoinAmount.h"
#include "social/Portrait.h"
#include "social/boards/LeaderBoardLoader.h"

namespace vantorra {
namespace {

constexpr float rankX = 50;
/// After the rank and the picture.
constexpr float nameLeft = 178;
/// A name runs on one line up to the amount, this far short of its coin.
constexpr float nameGap = 16;
constexpr float nameHeight = 40;
constexpr Vec2 goldSize{154, 30};
constexpr float goldFromRight = 95;
constexpr float blankAlpha = 0.4f;
constexpr const char* medals[] = {"pictures/medal", "pictures/medal-silver", "pictures/medal-bronze"};

void addRank(Node& row, std::optional<int> place) {
    TextStyle style = theme::colored(theme::sized(theme::valueText, 26), theme::quiet);
    // Places 0 to 2 index the medals. The lower bound keeps a negative place out of the array.
    const bool hasMedal = place && *place >= 0 && *place < std::ssize(medals);
    if (hasMedal) {
        row.add<Image>("Medal", {{rankX, 0}, {62, 62}, Anchor::Left}, medals[*place]);
        style.color = theme::ink;
    }
    // Place 0 reads "1.", and no place reads as a dash. The value is widened before the 1 is
    // added, so the largest int cannot overflow.
    const std::string rank = place ? std::to_string(std::int64_t{*place} + 1) + "." : "–";
    row.add<Text>("Rank", {{rankX, 0}, {92, 40}, Anchor::Left}, rank, style);
}

}  // namespace

BoardRow::BoardRow(NodeSetup setup, Ui& ui, std::optional<int> place)
    : ClickButton(std::move(setup), ui), ui_(ui), background_(add<Box>("Background", fillParent(), theme::rowBox)) {
    addRank(*this, place);
    setButtonFeedback({.pressedScale = 0.99f, .disabledTint = theme::white.withAlpha(blankAlpha)});
    setInteractable(false);
}

void BoardRow::fill(const LeaderBoardsProperties& entry, Caption name, const PictureSources& pictures,
                    std::function<void()> onPressed) {
    const bool isOwn = entry.PlayFabID == pictures.profile.PLAYFAB_ID;
    if (isOwn) background_.setStyle(theme::ownRowBox);
    auto& gold = add<CoinAmount>("Gold", {{-goldFromRight, 0}, goldSize, Anchor::Right}, ui_, Align::Right);
    gold.setCompact(entry.playerGold);
    // The left edge of the amount with its coin, which is known only once setCompact() has set the
    // figure. In a row 604 wide with an amount of 120, it is 604 - 95 + 77 - 120 = 466, and the
    // name gets 466 - 16 - 178 = 272.
    const float goldLeft = size().x - goldFromRight + goldSize.x / 2 - gold.fullWidth();
    const float width = goldLeft - nameGap - nameLeft;
    const auto& label =
        add<Label>("Name", {{nameLeft + width / 2, 0}, {width, nameHeight}, Anchor::Left}, ui_, std::move(name),
                   theme::colored(theme::nameText, isOwn ? theme::gold : theme::white));
    add<Portrait>("Picture", {{132, 0}, {62, 62}, Anchor::Left}, pictures)
        .show(entry.PlayFabID, label.text(), entry.facebookID);
    onClick = std::move(onPressed);
    setInteractable(true);
}

}  // namespace vantorra
