/*
 * Lets the player tap cards of his hand into four frames, and offers a button while the frames are
 * full. open drops any earlier choice and routes the hand's taps to onCardClicked, which updates
 * the handles in gommeliCardsToChangeImgHolder, closes up the hand and swaps prompt and button.
 * Those handles are the only record of the choice, and both chosenSlots and chosenCards are worked
 * out from them. ResetGommeliUIElements stops the taps and fades the panel out before clear puts
 * it back to its closed state.
 */
#include "variants/gommeli/ExchangePanel.h"

#include <algorithm>

#include "account/ui/Buttons.h"
#include "account/ui/Ui.h"
#include "table/view/HandView.h"
#include "table/view/TableGeometry.h"

namespace vantorra {
namespace {

constexpr float shade = 100.0f / 255;
constexpr float chosenScale = 0.45f;
// Two units larger on each side than a shrunken card, which is the width of the border.
constexpr Vec2 frameSize = theme::cardSize * chosenScale + Vec2{4, 4};
constexpr float framePitch = 96;
/// Low enough to leave the middle cards in view above them, high enough to stay above the side seats.
constexpr float framesBelowTopSeat = 172;
/// The prompt, and the button that takes its place, stand in the middle of the desk below the chosen cards.
constexpr float promptAboveCentre = 40;
constexpr BoxStyle frameBox{
    .fill = theme::bar.withAlpha(0.4f), .radius = 12, .border = theme::gold.withAlpha(0.7f), .borderWidth = 2};

constexpr Seconds fadeTime = 250ms;
constexpr Seconds moveTime = 200ms;
constexpr Seconds turnTime = 250ms;
constexpr Seconds pulseTime = 700ms;
constexpr float pulseScale = 1.2f;
constexpr auto closingUp = "closingUp";

}  // namespace

ExchangePanel::ExchangePanel(NodeSetup setup, Ui& ui, HandView& hand, const TableGeometry& geometry)
    : Node(std::move(setup)), ui_(ui), hand_(hand) {
    add<Box>("gommeliChangeCardsBG", fillParent(), BoxStyle{.fill = theme::black.withAlpha(shade)});
    const Vec2 prompt = geometry.centre - Vec2{0, promptAboveCentre};
    // The middle of the first frame. Four frames at a pitch of 96 start 96 * 3 / 2 = 144 left of
    // the centre, and stand at -144, -48, 48 and 144 from it.
    Vec2 at = {geometry.centre.x - framePitch * (frameCount - 1) / 2,
               geometry.pictures[Slot::Top].y + framesBelowTopSeat};
    for (Node*& frame : gommeliCardsToChange) {
        frame = &add<Box>("Frame", {at, frameSize}, frameBox);
        at.x += framePitch;
    }
    changeCardsWarningText = &add<Label>("changeCardsWarningText", {prompt, {340, 110}}, ui, "table.chooseFourCards",
                                         theme::wrapped(theme::sized(theme::valueText, 26)));
    gommeliChangeCardsBtn =
        &add<TextButton>("gommeliChangeCardsBtn", {prompt, {340, 90}}, ui, ButtonKind::Primary, "table.changeCards");
    gommeliChangeCardsBtn->setButtonFeedback({.disabledTint = theme::white});
    // Has to come last, as it uses the prompt and the button created above.
    clear();
}

void ExchangePanel::open(std::function<void()> onChange) {
    // Also kills a fade-out from an earlier close, whose end would otherwise call clear and shut
    // the panel that is being opened.
    clear();
    emptyFrames();
    gommeliChangeCardsBtn->onClick = std::move(onChange);
    // The callback is handed to the hand view, so it holds the panel by a handle and does nothing
    // once that is gone.
    hand_.reportTaps([self = Handle(*this)](HeldCard& held) {
        if (self) self->onCardClicked(held);
    });
    setActive(true);
    setIgnoresInput(false);
    tweens_.restart("fade").append(fadeTo(*this, 1, fadeTime));
    tweens_.restart("pulse")
        .append(scaleTo(*changeCardsWarningText, pulseScale, pulseTime))
        .append(scaleTo(*changeCardsWarningText, 1, pulseTime))
        .loop();
}

std::vector<int> ExchangePanel::chosenSlots() const {
    std::vector<int> slots;
    for (const auto& held : gommeliCardsToChangeImgHolder)
        if (held) slots.push_back(held->slot);
    // Frames fill in the order of the taps: slots 9, 2, 5, 7 come out as 2, 5, 7, 9.
    std::ranges::sort(slots);
    return slots;
}

void ExchangePanel::ResetGommeliUIElements() {
    if (!isActive()) return;
    hand_.withdraw();
    setIgnoresInput(true);
    tweens_.restart("fade").append(fadeTo(*this, 0, fadeTime)).then([this] { clear(); });
}

void ExchangePanel::clear() {
    tweens_.killAll();
    tasks_.stopAll();
    gommeliCardsToChangeImgHolder = {};
    setActive(false);
    setAlpha(0);
    changeCardsWarningText->setAlpha(1);
    gommeliChangeCardsBtn->setAlpha(0);
    gommeliChangeCardsBtn->setInteractable(false);
}

void ExchangePanel::onCardClicked(HeldCard& held) {
    if (tasks_.isRunning(closingUp)) return;
    auto& frames = gommeliCardsToChangeImgHolder;
    // A card that is in a frame already is taken back; another goes to the first free frame, which
    // may lie between full ones. With no frame free the tap has no effect, not even a sound.
    if (const auto own = std::ranges::find(frames, &held, &Handle<HeldCard>::get); own != frames.end()) {
        *own = {};
        // Stops a move into the frame that is still running. Only the scale is restored here, as
        // the rows are sorted again below.
        held.killTweens();
        tweens_.play(scaleTo(held, 1, moveTime));
    } else if (const auto free = std::ranges::find(frames, nullptr, &Handle<HeldCard>::get); free != frames.end()) {
        moveIntoFrame(held, static_cast<std::size_t>(free - frames.begin()));
    } else {
        return;
    }
    // The handles have to be up to date by now, since both this count and the sorting that follows
    // read them.
    offerButton(chosenCards().size() == frameCount);
    SortUpperAndLowerRowChangeCard();
    ui_.sound.PlayThrowCardSound();
}

void ExchangePanel::moveIntoFrame(HeldCard& held, std::size_t frame) {
    gommeliCardsToChangeImgHolder[frame] = held;
    tweens_.play(moveTo(held, gommeliCardsToChange[frame]->position(), moveTime))
        .join(rotateTo(held, 0, turnTime))
        .join(scaleTo(held, chosenScale, turnTime));
}

/// A choice that was taken back and is offered again may have left cards in the frames.
void ExchangePanel::emptyFrames() {
    // A scale other than 1 is what tells a card left from an earlier choice, because clear has
    // already emptied the handles.
    for (HeldCard* held : hand_.cards())
        if (held->scale().x != 1) tweens_.play(scaleTo(*held, 1, moveTime));
    hand_.SortRows(moveTime);
}

void ExchangePanel::SortUpperAndLowerRowChangeCard() {
    hand_.SortRows(moveTime, {}, chosenCards());
    // A tap on cards that are still moving would choose the wrong one.
    tasks_.restart(closingUp).after(moveTime, [] {});
}

void ExchangePanel::offerButton(bool isOffered) {
    // Takes effect at once, ahead of the fade, so a button that is fading out can no longer be
    // pressed.
    gommeliChangeCardsBtn->setInteractable(isOffered);
    tweens_.restart("prompt")
        .append(fadeTo(*gommeliChangeCardsBtn, isOffered ? 1 : 0, fadeTime))
        .join(fadeTo(*changeCardsWarningText, isOffered ? 0 : 1, fadeTime));
}

CardSet ExchangePanel::chosenCards() const {
    CardSet cards;
    for (const auto& held : gommeliCardsToChangeImgHolder)
        if (held) cards.insert(held->card);
    return cards;
}

}  // namespace vantorra
