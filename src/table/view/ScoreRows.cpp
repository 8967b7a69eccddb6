/*
 * Draws the players' lines of a finish panel and stacks them. The rows are created once, one a
 * slot, and reused: arranging them hides those without a seat in the layout, and showing a sitter
 * clears what the last use left behind. Scores, prizes and marks are therefore set after the
 * sitter.
 */
#include "table/view/ScoreRows.h"

#include "account/ui/Avatar.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Ui.h"
#include "table/view/SeatView.h"

namespace vantorra {
namespace {

constexpr float rowGap = 10;
constexpr float teamGap = 18;
constexpr Vec2 avatarAt{-254, 0};
constexpr TextStyle numberText = theme::sized(theme::valueText, 32);
constexpr std::array<Slot, slotCount> slotsByTeam{Slot::Bottom, Slot::Top, Slot::Right, Slot::Left};

TextStyle inRowColor(TextStyle style, bool isOwn) {
    return theme::colored(style, isOwn ? theme::gold : theme::white);
}

/// An icon on a small disc at the edge of the picture.
Node& addMark(Node& row, std::string name, Vec2 offset, Color color, std::string icon) {
    // The offset counts from the middle of the picture, so the crown at {-24, -21} lands at {-278,
    // -21} in the row.
    auto& disc =
        row.add<Box>(std::move(name), {avatarAt + offset, {32, 32}}, BoxStyle{.fill = color, .radius = fullyRound});
    disc.add<Image>("Icon", fillParent(5), std::move(icon), ImageStyle{.color = theme::ink});
    return disc;
}

}  // namespace

ScoreRow::ScoreRow(NodeSetup setup, Ui& ui, bool isOwn)
    : Box(std::move(setup), isOwn ? theme::ownRowBox : theme::rowBox),
      ui_(ui),
      avatar_(add<Avatar>("Avatar", {avatarAt, {56, 56}})),
      name_(
          add<Label>("Name", {{-78, 0}, {260, 70}}, ui, Caption{}, theme::wrapped(inRowColor(theme::nameText, isOwn)))),
      dealScore_(add<Text>("Score", {{scoreX, 0}, {100, 50}}, "", inRowColor(theme::valueText, isOwn))),
      prize_(add<CoinAmount>("Prize", {{scoreX - 2, 0}, {146, 28}}, ui, Align::Right)),
      total_(add<Text>("Total", {{totalX, 0}, {84, 50}}, "", inRowColor(numberText, isOwn))),
      winnerMark_(addMark(*this, "WinnerMark", {-24, -21}, theme::gold, "icons/crown")),
      readyMark_(addMark(*this, "ReadyMark", {22, 19}, theme::green, "icons/check")) {}

void ScoreRow::show(const Sitter& sitter, int total) {
    sitterName_ = sitter.name;
    sitter.paint(avatar_);
    name_.setCaption(verbatim(sitterName_));
    total_.setText(std::to_string(total));
    dealScore_.setText("");
    prize_.setActive(false);
    winnerMark_.setActive(false);
    readyMark_.setActive(false);
}

void ScoreRow::showDealScore(int score) {
    // Zero gets a plus as well: "+0".
    dealScore_.setText((score >= 0 ? "+" : "") + std::to_string(score));
}

// The prize stands in the same column as the deal score and does not clear it.
void ScoreRow::showPrize(int prize) {
    prize_.setAmount(prize);
    prize_.setActive(true);
}

void ScoreRow::showLeft() {
    // The caption is a function, so the translated word is looked up when the caption is
    // evaluated, while the name is the one kept by show().
    name_.setCaption([this] { return sitterName_ + " -" + ui_.text("ÇIKTI"); });
    showReady(false);
}

ScoreRows::ScoreRows(NodeSetup setup, Ui& ui) : Node(std::move(setup)) {
    for (const Slot slot : slots)
        rows_[slot] = &add<ScoreRow>("Row_" + std::to_string(indexOf(slot)), {.size = ScoreRow::fixedSize}, ui,
                                     slot == Slot::Bottom);
}

// Positions are the rows' middles. Four seats in teams lie at 39, 127, 233 and 321, the gap
// between the teams included, and take 360.
float ScoreRows::arrange(const TableLayout& layout) {
    float top = 0;
    for (const Slot slot : layout.teams ? slotsByTeam : slots) {
        rows_[slot]->setActive(layout.hasSlot(slot));
        if (!layout.hasSlot(slot)) continue;
        if (layout.teams && slot == Slot::Right) top += teamGap;
        rows_[slot]->setPosition({0, top + ScoreRow::fixedSize.y / 2});
        top += ScoreRow::fixedSize.y + rowGap;
    }
    // The gap after the last row is not part of the height.
    return top - rowGap;
}

}  // namespace vantorra
