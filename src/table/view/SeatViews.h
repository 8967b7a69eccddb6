#pragma once

#include <optional>
#include <string>

#include "account/ChangeSignal.h"
#include "platform/engine/Node.h"
#include "table/view/TableGeometry.h"
#include "table/view/TableLayout.h"

namespace vantorra {

class Button;
class FacebookHelperClass;
class OwnPhoto;
class SeatView;
class Ui;
struct TableViewHooks;

struct SeatedPlayer {
    std::string name;
    int coins = 0;
    /// Empty, "null" and "?" all mean that there is no photo to fetch. The own seat needs none.
    std::string facebookID;
};

/// The seats around the table, "Seat_0" to "Seat_3" by slot, and the chat button beside the own one.
class SeatViews : public Node {
public:
    SeatViews(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, const TableGeometry& geometry,
              FacebookHelperClass& pictures, OwnPhoto& ownPhoto);

    SeatView& operator[](Slot slot) const { return *seats_[slot]; }
    void setLayout(const TableLayout& layout);
    void setChatEnabled(bool isEnabled);

    void showPlayer(Slot slot, const SeatedPlayer& player);
    void showBot(Slot slot, std::string name);
    void showFree(Slot slot);
    /// Puts the plain picture in place of his photo, for as long as he sits there.
    void hidePhoto(Slot slot);
    void showCoins(Slot slot, int coins);

    void showBid(Slot slot, int bid);
    /// With `heldBid`, for a seat that passes while the highest bid is still its own.
    void showPass(Slot slot, std::optional<int> heldBid = {});
    void showTricks(Slot slot, int tricks, std::optional<int> contract = {});
    void showTotal(Slot slot, int total);
    /// Shows the stake leaving a seat.
    void PlayDecreaseCoinAnimation(Slot slot, int stake);

    /// Takes badges, totals and payments away, and puts every seat back in its usual place and form.
    void clearDeal();
    /// Frees the other seats at once.
    void ResetAllPlayersUIElements();

private:
    Ui& ui_;
    FacebookHelperClass& pictures_;
    const OwnPhoto& ownPhoto_;
    const TableGeometry& geometry_;
    PerSlot<SeatView*> seats_;
    /// Dropped when a seat changes hands, so that a late photo does not land on the next player.
    PerSlot<Subscription> downloads_;
    Subscription ownPhotoChanged_;
    Button& chatBtn;
};

}  // namespace vantorra
