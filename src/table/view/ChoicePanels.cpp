/*
 * Asks the player for a bid or a trump suit and hands the answer to the callback given with the
 * question. Both panels last as long as this node and are only opened and sent down. The trump
 * buttons are built once, but the bid buttons come from the layout, so `applyLayout` has to run
 * before the first `askBid`. An answer of either kind closes everything before its callback is
 * called, and a high bid may first pass through a confirmation.
 */
#include "table/view/ChoicePanels.h"

#include "account/ui/Buttons.h"
#include "account/ui/CardImage.h"
#include "account/ui/MessageDialog.h"
#include "account/ui/Ui.h"
#include "table/view/Balloons.h"
#include "table/view/TableGeometry.h"
#include "table/view/TablePanel.h"

namespace vantorra {
namespace {

constexpr Vec2 panelSize{404, 444};
constexpr float panelBelowCentre = 16;
constexpr float titleY = 54;
constexpr float clockSize = 52;
constexpr float clockFromEdge = 52;
/// From the panel's left edge to the clock, with room on both sides; a long title shrinks before it reaches the clock.
constexpr float titleLeft = 24;
// 52 + 26 + 14 = 92: from the panel's right edge past the clock's centre to its left side, and the
// space beside it.
constexpr float titleRight = clockFromEdge + clockSize / 2 + 14;
// The title is centred between the two margins, not on the panel: 404 - 24 - 92 leaves a width of
// 288, and its middle lies 34 left of the panel's.
constexpr Place titlePlace{
    {(titleLeft - titleRight) / 2, titleY}, {panelSize.x - titleLeft - titleRight, 50}, Anchor::Top};
constexpr Vec2 buttonsSize{344, 328};
constexpr float gap = 11;
constexpr float passHeight = 74;
// Places give the middle of a node, so half the height lifts the button onto the bottom edge.
constexpr Place passButton{{0, -passHeight / 2}, {buttonsSize.x, passHeight}, Anchor::Bottom};
constexpr int hurrySeconds = 5;

/// Cell `index`, counted row by row, of a grid that fills the top `height` of the room for the buttons.
Place cell(int index, int count, int columns, float height = buttonsSize.y) {
    // Rounded up, so that a last row that is not full still gets its height. `count` must be at
    // least 1, or the pitch would be divided by no rows.
    const int rows = (count + columns - 1) / columns;
    const int row = index / columns;
    // The pitch is a cell with the gap after it. Adding one gap to the whole makes up for the one
    // that the last cell does not need: two columns have a pitch of 355 / 2 = 177.5 and cells
    // 166.5 wide, and the second ends at 344, the full width.
    const Vec2 pitch{(buttonsSize.x + gap) / static_cast<float>(columns), (height + gap) / static_cast<float>(rows)};
    const Vec2 size = pitch - Vec2{gap, gap};
    return {pitch * Vec2{static_cast<float>(index % columns), static_cast<float>(row)} + size / 2, size,
            Anchor::TopLeft};
}

}  // namespace

/// A title, a countdown and room for buttons, between the seats and above the hand, both of which stay in view.
class ChoicePanel : public TablePanel {
public:
    ChoicePanel(NodeSetup setup, Ui& ui, Vec2 centre)
        : TablePanel(std::move(setup), panelSize,
                     {.referancePos = centre + Vec2{0, panelBelowCentre}, .shadowOpenAlpha = 0}),
          title(content().add<Label>("Title", titlePlace, ui, Caption{}, theme::titleText)),
          countdown(content()
                        .add<Box>("Clock", {{-clockFromEdge, titleY}, {clockSize, clockSize}, Anchor::TopRight},
                                  theme::pillBox)
                        .add<Text>("Countdown", fillParent(), "", theme::sized(theme::valueText, 24))),
          buttons(content().add("Buttons", {{0, -buttonsSize.y / 2 - 24}, buttonsSize, Anchor::Bottom})) {}

    Label& title;
    Text& countdown;
    Node& buttons;
};

// The warning is added to the dialog layer of `ui`, not under this node, while the two panels are
// children here.
ChoicePanels::ChoicePanels(NodeSetup setup, Ui& ui, const TableGeometry& geometry, const TableLayout& layout)
    : Node(std::move(setup)),
      ui_(ui),
      layout_(layout),
      ihalePanel(add<ChoicePanel>("ihalePanel", fillParent(), ui, geometry.centre)),
      kozPanel(add<ChoicePanel>("kozPanel", fillParent(), ui, geometry.centre)),
      ihaleSelectionWarningPanel(ui.add<MessageDialog>(Layer::Dialogs, "ihaleSelectionWarningPanel")) {
    kozPanel.title.setCaption("table.chooseTrump");
    addTrumpButtons();
}

// Builds the bid buttons anew for the layout's bidding. The new buttons are interactable as
// created until `askBid` sets which bids are allowed.
void ChoicePanels::applyLayout() {
    const Bidding& bidding = layout_.bidding;
    ihalePanel.title.setCaption(bidding.isAuction() ? "table.yourBid" : "table.yourTricks");
    ihalePanel.buttons.destroyChildren();
    // The map points at the buttons just destroyed, so it is emptied with them.
    ihale_numbers.clear();

    const int count = bidding.highestBid - bidding.lowestBid + 1;
    const int columns = bidding.isAuction() ? 3 : 4;
    // An auction gives up 74 + 11 = 85 of the 328 to the pass button and its gap, which leaves 243
    // for the numbers.
    const float height = buttonsSize.y - (bidding.isAuction() ? passHeight + gap : 0);
    for (int bid = bidding.lowestBid; bid <= bidding.highestBid; ++bid) {
        const std::string number = std::to_string(bid);
        ihale_numbers[bid] =
            &ihalePanel.buttons.add<TextButton>(number, cell(bid - bidding.lowestBid, count, columns, height), ui_,
                                                ButtonKind::Tile, verbatim(number), [this, bid] { SelectIhale(bid); });
    }
    // Passing is not entered in `ihale_numbers`, so `askBid` never greys it, and it goes past the
    // confirmation.
    if (bidding.isAuction())
        ihalePanel.buttons.add<TextButton>(std::to_string(bidding.pass()), passButton, ui_, ButtonKind::Primary, "PAS",
                                           [this, pass = bidding.pass()] { SelectIhaleDirectly(pass); });
}

void ChoicePanels::addTrumpButtons() {
    // Numbered from spades down to diamonds.
    for (int number = 0; number < suitCount; ++number) {
        // Number 0 takes the last of `allSuits`, and the highest number the first.
        const Suit suit = allSuits[static_cast<std::size_t>(suitCount - 1 - number)];
        auto& button = kozPanel.buttons.add<ClickButton>(std::to_string(number), cell(number, suitCount, 2), ui_,
                                                         [this, suit] { SelectKoz(trumpOf(suit)); });
        // The face is added first, so that the pip and the name lie over it.
        button.add<Box>("Face", fillParent(), BoxStyle{.fill = theme::paper, .radius = theme::tileBox.radius});
        button.add<Image>("Pip", {{0, -20}, {80, 80}}, AllCardsHolder::suitSprite(suit),
                          ImageStyle{.color = suitColor(suit), .fit = ImageFit::Contain});
        button.add<Label>("Label", {{0, 50}, {150, 34}}, ui_, suitTextKey(suit),
                          theme::colored(theme::sized(theme::valueText, 24), theme::ink));
    }
}

void ChoicePanels::askBid(int lowestAllowed, std::function<void(int)> onBid) {
    onBid_ = std::move(onBid);
    // Set on every button each time, so that those greyed for an earlier question come back. With
    // 7 as the lowest allowed, 6 is greyed and 7 is not.
    for (const auto& [bid, button] : ihale_numbers) button->setInteractable(bid >= lowestAllowed);
    ihalePanel.open();
}

void ChoicePanels::askTrump(std::function<void(Trump)> onTrump) {
    onTrump_ = std::move(onTrump);
    kozPanel.open();
}

// Both panels are kept up to date, whichever is open. The colour changes at 5, which is already
// shown in the alert colour, while 6 is still green.
void ChoicePanels::showCountdown(int seconds) {
    for (ChoicePanel* panel : {&ihalePanel, &kozPanel}) {
        panel->countdown.setText(std::to_string(seconds));
        panel->countdown.setColor(seconds > hurrySeconds ? theme::green : theme::alert);
    }
}

// Takes back whatever is being asked, the confirmation included. With the callbacks gone, an
// answer that still comes in reaches nobody.
void ChoicePanels::close() {
    onBid_ = nullptr;
    onTrump_ = nullptr;
    ihalePanel.SendItDown();
    kozPanel.SendItDown();
    ihaleSelectionWarningPanel.SendItDown();
}

void ChoicePanels::SelectIhale(int code) {
    // Without a threshold no bid is confirmed. With one of 10, a 9 is bid at once and a 10 asks
    // first. Until that is confirmed `onBid_` is kept, so that the player can still choose another
    // number.
    if (!layout_.confirmFrom || code < *layout_.confirmFrom) return SelectIhaleDirectly(code);
    ihaleSelectionWarningPanel.show({
        .title = sceneKey::areYouSure,
        .text =
            [this, code] {
                return ui_.text("table.highBid") + '\n' + ui_.text("table.yourBid") + ": " + std::to_string(code);
            },
        .confirm = "Evet",
        .onConfirm = [this, code] { SelectIhaleDirectly(code); },
        .cancel = "Hayır",
    });
}

void ChoicePanels::SelectIhaleDirectly(int code) {
    // Copied, as `close` empties the member. Closing comes before the call, so that a question
    // asked from within the callback is not closed again.
    const auto onBid = onBid_;
    close();
    if (onBid) onBid(code);
}

void ChoicePanels::SelectKoz(Trump trump) {
    // The same order as for a bid: copy, close, then call.
    const auto onTrump = onTrump_;
    close();
    if (onTrump) onTrump(trump);
}

}  // namespace vantorra
