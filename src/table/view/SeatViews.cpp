/*
 * Holds the seats of a table and turns players, bids, tricks and stakes into what each seat shows.
 * Photos of other players arrive later through a callback that knows the slot and not the person,
 * so a slot's request is let go whenever its sitter changes. The own photo comes from OwnPhoto
 * instead and is repainted when that changes.
 */
#include "table/view/SeatViews.h"

#include "account/FacebookHelperClass.h"
#include "account/OwnPhoto.h"
#include "account/ui/Buttons.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Ui.h"
#include "table/view/SeatView.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {
namespace {

constexpr float buttonFromEdge = 62;
/// The same in every language.
constexpr auto botCoins = "5,0B";
constexpr int leastCompactStake = 100000;

// An id may also be the word "null" or a question mark; both count as no photo.
bool hasPhoto(const std::string& facebookID) {
    return !facebookID.empty() && facebookID != "null" && facebookID != "?";
}

}  // namespace

SeatViews::SeatViews(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, const TableGeometry& geometry,
                     FacebookHelperClass& pictures, OwnPhoto& ownPhoto)
    : Node(std::move(setup)),
      ui_(ui),
      pictures_(pictures),
      ownPhoto_(ownPhoto),
      geometry_(geometry),
      chatBtn(add<IconButton>("chatBtn",
                              {.at = {geometry.canvas.left + buttonFromEdge, geometry.pictures[Slot::Bottom].y}}, ui,
                              IconKind::Round, "icons/chat", [&hooks] { hooks.OpenCloseChatPanel(); })) {
    for (const Slot slot : slots)
        seats_[slot] = &add<SeatView>("Seat_" + std::to_string(indexOf(slot)), {}, ui, hooks, slot);
    ownPhotoChanged_ = ownPhoto.changed.subscribe([this] { seats_[Slot::Bottom]->showPhoto(ownPhoto_.picture()); });
    clearDeal();
    // Mirrors the chat button about x = 0: a button at -578 puts this one at 578. It follows
    // clearDeal, which moves the own seat to its place; moving the seat afterwards would carry the
    // button along.
    seats_[Slot::Bottom]->giftButton().setWorldPosition({-chatBtn.position().x, chatBtn.position().y});
}

void SeatViews::setLayout(const TableLayout& layout) {
    for (const Slot slot : slots) seats_[slot]->setActive(layout.hasSlot(slot));
}

void SeatViews::setChatEnabled(bool isEnabled) {
    chatBtn.setInteractable(isEnabled);
}

void SeatViews::showPlayer(Slot slot, const SeatedPlayer& player) {
    // The new sitter starts without a photo, so the former one's does not stay up during the
    // download.
    seats_[slot]->show({.name = player.name});
    showCoins(slot, player.coins);
    downloads_[slot].reset();
    if (slot == Slot::Bottom) return seats_[slot]->showPhoto(ownPhoto_.picture());
    if (!hasPhoto(player.facebookID)) return;
    downloads_[slot] = pictures_.GetFriendProfilePhoto(
        player.facebookID, [this, slot](const std::string& photo) { seats_[slot]->showPhoto(photo); });
}

void SeatViews::hidePhoto(Slot slot) {
    // Without this a photo still on its way would undo the hiding.
    downloads_[slot].reset();
    seats_[slot]->showPhoto({});
}

void SeatViews::showBot(Slot slot, std::string name) {
    downloads_[slot].reset();
    seats_[slot]->show({.name = std::move(name), .isBot = true});
    seats_[slot]->coins().setCaption(verbatim(botCoins));
}

void SeatViews::showFree(Slot slot) {
    downloads_[slot].reset();
    seats_[slot]->showFree();
}

void SeatViews::showCoins(Slot slot, int coins) {
    seats_[slot]->coins().setCompact(coins);
}

void SeatViews::showBid(Slot slot, int bid) {
    seats_[slot]->showStatus(verbatim(std::to_string(bid)));
}

void SeatViews::showPass(Slot slot, std::optional<int> heldBid) {
    if (!heldBid) return seats_[slot]->showStatus("PAS");
    // A player who held a bid keeps it in view: 7 becomes "7 (", the word for a pass and ")".
    seats_[slot]->showStatus([this, heldBid] { return std::to_string(*heldBid) + " (" + ui_.text("PAS") + ')'; });
}

void SeatViews::showTricks(Slot slot, int tricks, std::optional<int> contract) {
    // Two tricks against a contract of 7 read "2:7", without one "2". A contract of 0 is still a
    // contract.
    const std::string owed = contract ? ':' + std::to_string(*contract) : "";
    seats_[slot]->showStatus(verbatim(std::to_string(tricks) + owed), contract.has_value());
}

void SeatViews::showTotal(Slot slot, int total) {
    // Unlike a deal score, a total of 0 has no sign.
    seats_[slot]->showTotal((total > 0 ? "+" : "") + std::to_string(total));
}

void SeatViews::PlayDecreaseCoinAnimation(Slot slot, int stake) {
    seats_[slot]->showPayment(
        [this, stake] { return stake < leastCompactStake ? std::to_string(-stake) : ui_.compactCoins(-stake); });
}

void SeatViews::clearDeal() {
    for (const Slot slot : slots) {
        seats_[slot]->clearDeal();
        // Undoes whatever moved the seat or changed its form during the deal. The sitters stay.
        seats_[slot]->setPosition(geometry_.pictures[slot]);
        seats_[slot]->setForm(slot == Slot::Bottom ? SeatForm::Inline : SeatForm::Stacked);
    }
}

void SeatViews::ResetAllPlayersUIElements() {
    // The own seat is left out and keeps its sitter.
    for (const Slot slot : {Slot::Right, Slot::Top, Slot::Left}) {
        downloads_[slot].reset();
        seats_[slot]->reset();
    }
}

}  // namespace vantorra
