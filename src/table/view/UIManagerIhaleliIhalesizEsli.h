#pragma once

#include <optional>

#include "table/view/Balloons.h"
#include "table/view/ChoicePanels.h"
#include "table/view/DealAnimation.h"
#include "table/view/DeskView.h"
#include "table/view/FinishPanels.h"
#include "table/view/HandView.h"
#include "table/view/MoveTimers.h"
#include "table/view/PlayedCardsPanel.h"
#include "table/view/SeatViews.h"
#include "table/view/TableNotices.h"
#include "table/view/TableTopBar.h"
#include "table/view/WaitingOverlay.h"

namespace vantorra {

/// The table screen, "PanelGame": it owns the pieces, in their drawing order. It is told what to show and reports
/// taps; it knows nothing of the game's state.
class UIManagerIhaleliIhalesizEsli {
public:
    UIManagerIhaleliIhalesizEsli(Ui& ui, UserSettings& settings, FacebookHelperClass& pictures, OwnPhoto& ownPhoto);
    UIManagerIhaleliIhalesizEsli(const UIManagerIhaleliIhalesizEsli&) = delete;
    UIManagerIhaleliIhalesizEsli& operator=(const UIManagerIhaleliIhalesizEsli&) = delete;

    TableViewHooks hooks;

    void open();
    /// Clears everything that belongs to this table and fades the screen out.
    void close();
    bool isOpen() const { return isOpen_; }
    void setLayout(TableLayout layout);
    /// Back to an empty table with the same players. No animation that was running reports its end.
    void CleanGame();
    void playTurnSound();
    /// While the card that comes to `slot`'s place in the trick is the local player's to choose, chat balloons may
    /// stand over that place, and move off it as soon as that choice is over; none keeps every place clear. The chat
    /// balloons shown are placed anew.
    void leaveTrickPlaceToBalloons(std::optional<Slot> slot);

    TableTopBar& topBar() { return topBar_; }
    SeatViews& seats() { return seats_; }
    MoveTimers& timers() { return timers_; }
    WaitingOverlay& waiting() { return waiting_; }
    DealAnimation& deal() { return deal_; }
    HandView& hand() { return hand_; }
    DeskView& desk() { return desk_; }
    ChoicePanels& choices() { return choices_; }
    Balloons& balloons() { return balloons_; }
    PlayedCardsPanel& playedCards() { return playedCards_; }
    FinishPanels& finish() { return finish_; }
    TableNotices& notices() { return notices_; }

    // For those who add to the table.
    Ui& kit() const { return ui_; }
    const UserSettings& settings() const { return settings_; }
    const TableLayout& layout() const { return layout_; }
    const TableGeometry& geometry() const { return geometry_; }
    /// Over the desk, under the seats and the hand: for what only one variant shows.
    Node& variantLayer() const { return variantLayer_; }
    /// Over the seats: for gifts.
    Node& giftLayer() const { return giftLayer_; }

private:
    BalloonRoom roomForChat(Slot slot) const;

    Ui& ui_;
    const UserSettings& settings_;
    const TableGeometry geometry_;
    TableLayout layout_;
    bool isOpen_ = false;
    std::optional<Slot> trickPlaceForBalloons_;

    Node& PanelGame;
    WaitingOverlay& waiting_;
    DealAnimation& deal_;
    Node& variantLayer_;
    /// The desk lies over the open cards and under the seats, but needs the hand, which is built later.
    Node& deskLayer_;
    SeatViews& seats_;
    Node& giftLayer_;
    HandView& hand_;
    DeskView& desk_;
    Balloons& balloons_;
    TableTopBar& topBar_;
    ChoicePanels& choices_;
    PlayedCardsPanel& playedCards_;
    FinishPanels& finish_;
    MoveTimers timers_;
    TableNotices notices_;
    Subscription settingsChanged_;
};

}  // namespace vantorra
