/*
 * Shows one seat: who sits there, what he has bid or won, and what he pays. What belongs to a
 * sitter hangs under widgets_, which fades against the outline of a free place; the payment is
 * outside it and has its own fade. A table of places for each form and slot drives the layout, and
 * setForm applies it. The badge and the payment look their places up again when they are shown, so
 * form_ must be current by then. Fades run under the names "sitter" and "payment", so that a new
 * one replaces the one before it.
 */
#include "table/view/SeatView.h"

#include "account/ui/Avatar.h"
#include "account/ui/Buttons.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Ui.h"
#include "platform/engine/Engine.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {
namespace {

constexpr Vec2 pictureSize{112, 112};
constexpr float ringWidth = 8;
// Two more than the ring's width, which leaves a narrow band of the backing between ring and
// avatar.
constexpr float avatarMargin = 10;
constexpr float badgeHeight = 38;
// Both sides together, as is contractPadding: 13 at either end of the text.
constexpr float badgePadding = 26;
constexpr float leastBadgeWidth = 50;

constexpr Seconds sitterFadeTime = 1s;
constexpr Seconds paymentFadeTime = 500ms;
constexpr Seconds paymentStayTime = 3s;
constexpr float paymentRise = 20;
constexpr float paymentShade = 125.0f / 255;

constexpr TextStyle nameStyle{.size = 22, .weight = Weight::SemiBold};
constexpr TextStyle badgeText{.size = 24, .weight = Weight::ExtraBold, .color = theme::ink};
constexpr BoxStyle badgeBox{.fill = theme::paper, .radius = fullyRound};
/// Tricks against a contract, "2:7", must not pass for a time: dark, ringed in gold, after the cards icon.
constexpr BoxStyle contractBadgeBox{.fill = theme::bar, .radius = fullyRound, .border = theme::gold, .borderWidth = 2};
constexpr TextStyle contractText = theme::colored(theme::sized(badgeText, 22), theme::gold);
constexpr float contractPadding = 18;
constexpr float contractIconSize = 20;
constexpr float contractIconGap = 8;

/// From the middle of the picture, but for the name and the coins, which are on the plate.
struct SeatPlaces {
    float pictureScale = 1;
    Place plate;
    float plateRadius = theme::seatPlateBox.radius;
    Place name;
    Align nameAlign = Align::Centre;
    Vec2 coins;
    Vec2 badge;
    /// A long badge grows to the left from here, so as to stay on the screen.
    float badgeRightLimit = 0;
    Vec2 total;
    Vec2 payment;
    Vec2 giftButton;
    Vec2 gift;
};

// The plate's upper edge, 89 - 33 = 56, meets the lower edge of the picture, which is half of 112.
constexpr SeatPlaces stacked{.plate = {{0, 89}, {154, 66}},
                             .name = {{0, -15}, {140, 30}},
                             .coins = {12, 16},
                             .badge = {34, -52},
                             .badgeRightLimit = 80,
                             .total = {0, 143},
                             .payment = {0, 194},
                             // Above the picture: a side seat has the edge of the screen on one side and the
                             // desk on the other. Its tap area just meets the picture's, and the badge stays clear.
                             .giftButton = {-14, -(pictureSize.y + theme::touchSize) / 2},
                             .gift = {-50, 16}};

// The plate reaches from 135 - 175 = -40 to 310. Its left end so lies within the scaled picture,
// whose half width is 44.8, and its right end is also the limit of the badge. The total stands
// beyond it.
constexpr SeatPlaces inlineLayout{.pictureScale = 0.8f,
                                  .plate = {{135, 0}, {350, 76}},
                                  .plateRadius = fullyRound,
                                  // Short of the badge, which is widest for tricks against a contract.
                                  .name = {{-12, -15}, {140, 30}},
                                  .nameAlign = Align::Left,
                                  .coins = {-22, 17},
                                  .badge = {260, 0},
                                  .badgeRightLimit = 310,
                                  .total = {348, 0},
                                  .payment = {0, -60},
                                  .giftButton = {-(pictureSize.x * 0.8f + theme::touchSize) / 2, 0},
                                  .gift = {-44, -34}};

/// Beside the picture, on the side of `towards`.
constexpr Vec2 besidePicture(float towards) {
    return {towards * (pictureSize.x + theme::touchSize) / 2, 0};
}

constexpr SeatPlaces placesOf(SeatForm form, Slot slot) {
    // The inline form is the same for each slot, so it is settled before the slot is looked at.
    if (form == SeatForm::Inline) return inlineLayout;
    SeatPlaces places = stacked;
    // Tested before the form, so the top seat keeps these places when it shows its picture alone.
    if (slot == Slot::Top) {
        // What the side seats have below them would lie on the desk here, and above them is the bar.
        places.total = {118, 89};
        places.payment = {140, 20};
        places.gift.x = -72;
        places.giftButton = besidePicture(-1);
    } else if (form == SeatForm::PictureOnly) {
        // The open cards lie below the picture: the button goes beside it, towards the desk.
        places.giftButton = besidePicture(slot == Slot::Left ? 1 : -1);
    }
    return places;
}

std::string numbered(const char* name, Slot slot) {
    return name + std::to_string(indexOf(slot));
}

Node& addFreePlace(Node& seat) {
    auto& outline = seat.add<Box>("FreePlace", {.size = pictureSize}, theme::roundButtonBox);
    outline.add<Image>("Icon", fillParent(30), "icons/person", ImageStyle{.color = theme::quiet.withAlpha(0.5f)});
    return outline;
}

Box& addRing(Node& picture) {
    // Added beneath the ring as a full disc, so that the part of the ring that has run out still
    // has a dark ground.
    picture.add<Box>("timerHolder", fillParent(), BoxStyle{.fill = theme::seatPlateBox.fill, .radius = fullyRound});
    auto& ring = picture.add<Box>("timer", fillParent(),
                                  BoxStyle{.radius = fullyRound, .border = theme::white, .borderWidth = ringWidth});
    ring.setFillMode(FillMode::Clockwise);
    ring.setFillAmount(0);
    return ring;
}

/// Another seat's is small, to leave the picture in view; the own one mirrors the chat button.
Node& addGiftButton(Node& widgets, Ui& ui, const TableViewHooks& hooks, Slot slot) {
    // The hooks are captured by reference and must outlive the button. The tap area has the same
    // size for each seat; just the face and the icon are inset.
    auto& button = widgets.add<ClickButton>(numbered("sendGift_", slot), {.size = {theme::touchSize, theme::touchSize}},
                                            ui, [&hooks, slot] { hooks.SelectPlayerToGift(slot); });
    const bool isOwn = slot == Slot::Bottom;
    button.add<Box>("Face", fillParent(isOwn ? 0 : 15), theme::roundButtonBox);
    button.add<Image>("Icon", fillParent(isOwn ? 15 : 24), "icons/gift");
    return button;
}

}  // namespace

void Sitter::paint(Avatar& avatar) const {
    // A bot's name and photo are not passed to the avatar.
    if (isBot) return avatar.showBot();
    avatar.showPlayer(name);
    if (!photo.empty()) avatar.setPicture(photo);
}

// The members are references to nodes, made in the order of their declaration. A parent such as
// widgets_, plate_, picture_ or badge_ must therefore be declared before the nodes that are added
// to it. Most places are still unset afterwards, until setForm is called.
SeatView::SeatView(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, Slot slot)
    : Node(std::move(setup)),
      slot_(slot),
      freePlace_(addFreePlace(*this)),
      widgets_(add("Widgets")),
      plate_(widgets_.add<Box>("Plate", {}, theme::seatPlateBox)),
      name_(plate_.add<Text>("NameLabel", {}, "")),
      coins_(plate_.add<CoinAmount>("GoldLabel", {.size = {120, 24}}, ui, Align::Left)),
      picture_(widgets_.add<ClickButton>(numbered("ProfilePicture_", slot), {.size = pictureSize}, ui,
                                         [&hooks, slot] { hooks.LoadInGamePlayerInfo(slot); })),
      ring_(addRing(picture_)),
      avatar_(picture_.add<Avatar>("Avatar", fillParent(avatarMargin))),
      giftButton_(addGiftButton(widgets_, ui, hooks, slot)),
      giftHolder_(widgets_.add("Gift")),
      total_(widgets_.add<Text>("totalPointsStatusText", {}, "", theme::sized(theme::captionText, 24))),
      badge_(widgets_.add<Box>("Badge", {}, badgeBox)),
      status_(badge_.add<Label>("LabelStatus", {}, ui, Caption{}, badgeText)),
      contractIcon_(badge_.add<Image>("ContractIcon", {.size = {contractIconSize, contractIconSize}}, "icons/cards",
                                      ImageStyle{.color = theme::gold, .fit = ImageFit::Contain})),
      payment_(add<Box>("decreaseCoinBG", {.size = {132, 40}},
                        BoxStyle{.fill = theme::black.withAlpha(paymentShade), .radius = fullyRound})),
      paymentText_(payment_.add<Label>("decreaseCoinText", fillParent(4), ui, Caption{},
                                       theme::colored(theme::valueText, theme::gold))) {
    // A translated status may be wider or narrower than before, so the badge is measured again.
    ui.onLanguageChanged(*this, [this] { fitBadge(); });
    reset();
    clearDeal();
}

std::vector<Rect> SeatView::shownParts() const {
    std::vector<Rect> parts;
    // A free seat has its widgets at alpha 0 and so covers nothing. While they are still fading
    // out, the parts count.
    if (!widgets_.isShown() || widgets_.alpha() == 0) return parts;
    // The outline of a free place and the payment are not children of widgets_, so they are never
    // reported.
    for (const Node* part : widgets_.children()) {
        if (part == &giftButton_ || !part->isShown() || part->alpha() == 0) continue;
        const Rect rect = part == &total_ ? total_.inkRect() : part->worldRect();
        if (!rect.isEmpty()) parts.push_back(rect);
    }
    return parts;
}

void SeatView::setForm(SeatForm form) {
    // Stored first, because fitBadge below reads the form from the member.
    form_ = form;
    const SeatPlaces places = placesOf(form, slot_);
    picture_.setScale(places.pictureScale);
    freePlace_.setScale(places.pictureScale);

    // Hiding the plate takes the name and the coins with it, as they are its children. The badge
    // stays.
    plate_.setActive(form != SeatForm::PictureOnly);
    plate_.setPlace(places.plate);
    plate_.setStyle({.fill = theme::seatPlateBox.fill, .radius = places.plateRadius});
    TextStyle nameText = nameStyle;
    nameText.align = places.nameAlign;
    name_.setStyle(nameText);
    name_.setPlace(places.name);
    coins_.setPosition(places.coins);

    total_.setActive(form != SeatForm::PictureOnly);
    total_.setPosition(places.total);
    fitBadge();
    giftHolder_.setPosition(places.gift);
    // The own button is placed by SeatViews, opposite the chat button, and would be pulled away
    // from there by a change of form.
    if (slot_ != Slot::Bottom) giftButton_.setPosition(places.giftButton);
}

void SeatView::show(Sitter sitter) {
    sitter_ = std::move(sitter);
    name_.setText(sitter_.name);
    sitter_.paint(avatar_);
    fadeSitterTo(1);
}

// Repaints from the whole sitter, so a bot stays a bot whatever bytes come, and empty bytes take a
// player's photo away.
void SeatView::showPhoto(std::string bytes) {
    sitter_.photo = std::move(bytes);
    sitter_.paint(avatar_);
}

// The name and the coins go at once, but the avatar is not repainted: the last picture is what
// fades out.
void SeatView::showFree() {
    sitter_ = {};
    name_.setText("");
    coins_.setCaption({});
    fadeSitterTo(0);
}

void SeatView::reset() {
    showFree();
    // showFree has just started a fade. It is stopped before the final values are set, or it would
    // go on changing both alphas.
    tweens_.kill("sitter");
    widgets_.setAlpha(0);
    freePlace_.setAlpha(1);
}

void SeatView::showStatus(Caption status, bool hasContract) {
    // Read before the caption is moved from below.
    badge_.setActive(!status.isEmpty());
    badge_.setStyle(hasContract ? contractBadgeBox : badgeBox);
    status_.setStyle(hasContract ? contractText : badgeText);
    contractIcon_.setActive(hasContract);
    status_.setCaption(std::move(status));
    // Comes last, since the width depends on the new text, its style and whether the icon is
    // active.
    fitBadge();
}

void SeatView::showTotal(std::string total) {
    total_.setText(std::move(total));
}

void SeatView::showPayment(Caption amount) {
    const Vec2 home = placesOf(form_, slot_).payment;
    // The rise grows with the shape of the screen: at 1600 by 800 it is 20 * 1600 / 800 = 40. It
    // is subtracted from y, which grows downwards.
    const float rise = paymentRise * engine().screenSize().x / engine().screenSize().y;
    paymentText_.setCaption(std::move(amount));
    // Position and alpha start afresh, because a payment that is cut short may have left them
    // halfway. The whole run takes 0.5 + 3 + 0.5 = 4 s.
    payment_.setPosition(home);
    payment_.setAlpha(0);
    payment_.setActive(true);
    tweens_.restart("payment")
        .append(fadeTo(payment_, 1, paymentFadeTime))
        .join(moveYTo(payment_, home.y - rise, paymentFadeTime))
        .wait(paymentStayTime)
        .append(fadeTo(payment_, 0, paymentFadeTime))
        .then([this] { payment_.setActive(false); });
}

void SeatView::clearDeal() {
    showStatus({});
    showTotal("");
    tweens_.kill("payment");
    // Hidden here because the step that would hide it belongs to the sequence just stopped.
    payment_.setActive(false);
}

void SeatView::fadeSitterTo(float alpha) {
    // Taps are refused as soon as the fade out begins, not when it ends, so nobody can open the
    // profile of a player who is leaving.
    widgets_.setIgnoresInput(alpha == 0);
    tweens_.restart("sitter")
        .append(fadeTo(widgets_, alpha, sitterFadeTime))
        .join(fadeTo(freePlace_, 1 - alpha, sitterFadeTime));
}

// Sizes the badge to its text. A contract text 40 wide gives 40 + 28 + 18 = 86, while a plain one
// 20 wide gives 46 and is raised to 50.
void SeatView::fitBadge() {
    const SeatPlaces places = placesOf(form_, slot_);
    const float icon = contractIcon_.isActive() ? contractIconSize + contractIconGap : 0;
    const float padding = contractIcon_.isActive() ? contractPadding : badgePadding;
    const float width = std::max(status_.textSize().x + icon + padding, leastBadgeWidth);
    // In the stacked form the middle stays at 34 up to a width of 92. At 100 it moves to 80 - 50 =
    // 30, which keeps the right edge at 80.
    badge_.setPlace(
        {{std::min(places.badge.x, places.badgeRightLimit - width / 2), places.badge.y}, {width, badgeHeight}});
    // Icon, gap and text are centred as one group. For a text 40 wide the text moves to 14 and the
    // icon to -24, so the group spans -34 to 34.
    status_.setPosition({icon / 2, 0});
    contractIcon_.setPosition({-(status_.textSize().x + contractIconGap) / 2, 0});
}

}  // namespace vantorra
