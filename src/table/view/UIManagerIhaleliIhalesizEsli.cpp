/*
 * Assembles the table screen and runs what concerns several pieces at once: opening, closing,
 * changing the layout, clearing a deal and finding room for chat balloons. The pieces are children
 * of one screen node, and the order in which they are added is their drawing order. Callers reach
 * a single piece through its accessor, while the methods here keep the pieces in step. Balloons
 * call back into this class for the places they must keep clear of.
 */
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

#include <algorithm>

#include "account/UserSettings.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Theme.h"
#include "account/ui/Ui.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "table/view/SeatView.h"

namespace vantorra {
namespace {

constexpr Vec2 ovalSize{552, 472};
/// Round a notice's arrow, as far as it bobs.
constexpr float arrowBob = 14;

// Grows every side, so a 40 by 40 rect grown by 14 becomes 68 by 68 round the same middle.
Rect grown(const Rect& rect, float by) {
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

/// A button, the trump or a pill of coins that is drawn.
bool isSignInSight(const Node& node) {
    // `isShown` alone would also count a node that is faded out completely, hence the look at its
    // alpha.
    const bool isSign = dynamic_cast<const Button*>(&node) || dynamic_cast<const TrumpIcon*>(&node) ||
                        dynamic_cast<const CoinPill*>(&node);
    return isSign && node.isShown() && node.worldAlpha() > 0;
}

// The oval is the first child, so it lies under all the pieces added later.
Node& addScreen(Ui& ui, const TableGeometry& geometry) {
    Node& screen = ui.layer(Layer::Screens).add("PanelGame", fillParent());
    screen.add<Image>("Oval", {geometry.centre, ovalSize}, "table/oval",
                      ImageStyle{.color = theme::gold.withAlpha(0.25f)});
    return screen;
}

// With a notch of 64 the bar is 164 high and its middle lies at 82; without one these are 100 and
// 50.
Place topBarPlace(const TableGeometry& geometry) {
    return {{0, geometry.topBarHeight / 2}, {0, geometry.topBarHeight}, Anchor::Top, Stretch::Width};
}

}  // namespace

// The members are built in the order of their declaration, and it matters: `desk_` needs a
// finished `hand_`, yet must be drawn under it, so `deskLayer_` takes its place among the children
// beforehand. The top bar's handler names `playedCards_`, which is bound only later; that works
// because it is read at the tap, not here.
UIManagerIhaleliIhalesizEsli::UIManagerIhaleliIhalesizEsli(Ui& ui, UserSettings& settings,
                                                           FacebookHelperClass& pictures, OwnPhoto& ownPhoto)
    : ui_(ui),
      settings_(settings),
      geometry_(ui.engine.canvasSize()),
      PanelGame(addScreen(ui, geometry_)),
      waiting_(PanelGame.add<WaitingOverlay>("otherPlayersWaitingPanel", fillParent(), ui, hooks, geometry_)),
      deal_(PanelGame.add<DealAnimation>("animationCardsParent", {}, ui.sound, geometry_, layout_)),
      variantLayer_(PanelGame.add("VariantLayer", fillParent())),
      deskLayer_(PanelGame.add("DeskLayer")),
      seats_(PanelGame.add<SeatViews>("Seats", {}, ui, hooks, geometry_, pictures, ownPhoto)),
      giftLayer_(PanelGame.add("GiftLayer")),
      hand_(PanelGame.add<HandView>("playerCardsParent", {}, settings, geometry_, layout_)),
      desk_(deskLayer_.add<DeskView>("Desk", {}, ui, geometry_, layout_, hand_)),
      balloons_(PanelGame.add<Balloons>("Balloons", {}, ui, geometry_)),
      topBar_(PanelGame.add<TableTopBar>("topBarInGame", topBarPlace(geometry_), ui, hooks,
                                         [this] { playedCards_.OpenOpenedCardsPanel(); })),
      choices_(PanelGame.add<ChoicePanels>("Choices", fillParent(), ui, geometry_, layout_)),
      playedCards_(PanelGame.add<PlayedCardsPanel>("openedCardsPanel", {}, ui, geometry_)),
      finish_(PanelGame.add<FinishPanels>("Finish", fillParent(), ui, hooks, layout_, seats_)),
      timers_(seats_, ui.sound),
      notices_(ui, hooks) {
    ui.fades.addPanel(FadePanel::Table, {.belongsPanel = PanelGame});
    balloons_.roomForChat = [this](Slot slot) { return roomForChat(slot); };
    const auto followChatSetting = [this] { seats_.setChatEnabled(settings_.isChatEnabledFromSettings()); };
    settingsChanged_ = settings.changed.subscribe(followChatSetting);
    // Applied once by hand too, so that the chat button fits the setting before any change is
    // signalled.
    followChatSetting();
}

BalloonRoom UIManagerIhaleliIhalesizEsli::roomForChat(Slot slot) const {
    const SeatView& seat = seats_[slot];
    BalloonRoom room{.seat = {seat.picture().worldRect()}, .picture = seat.picture().worldPosition()};
    std::ranges::copy(seat.shownParts(), std::back_inserter(room.seat));
    for (const Slot each : slots) {
        // An empty `trickPlaceForBalloons_` equals no slot, so every resting place is kept clear;
        // with a slot in it, just that one place is left out.
        if (const auto place = desk_.restingPlace(each); place && each != trickPlaceForBalloons_)
            room.read.push_back(*place);
        std::ranges::copy(seats_[each].shownParts(), std::back_inserter(room.read));
    }
    // What the top bar shows on the table's line lies over the balloons, and would hide their words.
    for (const Node* node : topBar_.descendants())
        if (isSignInSight(*node)) room.read.push_back(node->worldRect());
    for (const Node* layer : std::initializer_list<const Node*>{&seats_, &variantLayer_, &hand_}) {
        // The order of the tests decides the list. Notices come first and need only be shown,
        // whatever their alpha. The trump is something to read, so it is taken out before the last
        // branch, which would count it among the controls.
        for (const Node* node : layer->descendants()) {
            // A notice is kept clear of from the moment it starts to fade in, and its arrow, the notice's image, along
            // all its bob.
            if (node->tag() == tableNoticeTag && node->isShown())
                room.read.push_back(grown(node->worldRect(), dynamic_cast<const Image*>(node) ? arrowBob : 0));
            else if (dynamic_cast<const TrumpIcon*>(node) && isSignInSight(*node))
                room.read.push_back(node->worldRect());
            else if (isSignInSight(*node))
                room.controls.push_back(node->worldRect());
        }
    }
    // A banner lies over the balloons, where it has come to rest.
    for (const Node* node : ui_.layer(Layer::Banners).children())
        if (const auto* banner = dynamic_cast<const NotificationPanel*>(node); banner && banner->isShown())
            room.read.push_back(banner->restingRect());
    return room;
}

void UIManagerIhaleliIhalesizEsli::open() {
    isOpen_ = true;
    ui_.bannerEdge = BannerEdge::Bottom;
    ui_.fades.OnEnableEvent(FadePanel::Table);
}

// Does all that `CleanGame` does and then removes what outlives a deal: the stake and deal number,
// the players, the balloons, open panels and table-only notices. The layout and the title stay
// until the next `setLayout`.
void UIManagerIhaleliIhalesizEsli::close() {
    isOpen_ = false;
    ui_.bannerEdge = BannerEdge::Top;
    CleanGame();
    timers_.disarmWarning();
    ui_.sound.StopCardShuffleSound();
    topBar_.clear();
    seats_.ResetAllPlayersUIElements();
    balloons_.ClearBalloons();
    playedCards_.close();
    finish_.close();
    notices_.leaveTable();
    waiting_.close();
    ui_.fades.OnDisableEvent(FadePanel::Table);
}

// `layout_` is replaced first, since `choices_` was given that object when it was built and gets
// no argument here.
void UIManagerIhaleliIhalesizEsli::setLayout(TableLayout layout) {
    layout_ = std::move(layout);
    topBar_.showTitle(layout_.titleKey);
    seats_.setLayout(layout_);
    choices_.applyLayout();
}

// The stake, the deal number, the balloons and the notices are left alone, since they may still
// hold for the next deal. Only the trump is taken off the top bar.
void UIManagerIhaleliIhalesizEsli::CleanGame() {
    timers_.stopAll();
    seats_.clearDeal();
    deal_.clear();
    hand_.clear();
    desk_.clear();
    choices_.close();
    playedCards_.clear();
    topBar_.hideTrump();
}

// The slot is stored before the balloons are placed, because placing them asks `roomForChat`,
// which reads it.
void UIManagerIhaleliIhalesizEsli::leaveTrickPlaceToBalloons(std::optional<Slot> slot) {
    trickPlaceForBalloons_ = slot;
    balloons_.placeChatsAnew();
}

void UIManagerIhaleliIhalesizEsli::playTurnSound() {
    ui_.sound.PlayThrowOrderSound();
}

}  // namespace vantorra
