/*
 * Builds the lobby under one root: a body with the carousel and its dots, and a bar above and
 * below it. `dots_` and `covers_` are indexed by page, while `cards_` is indexed by variant. The
 * two differ once `addFirstPage` has put a page in front, so turning a page into a variant goes
 * through `firstModePage`. A change of page ends in `markPage`, which sets dots, covers and fades
 * together.
 */
#include "lobby/view/LobbyScreen.h"

#include "account/text/SceneKeys.h"
#include "account/ui/Buttons.h"
#include "account/ui/Ui.h"
#include "lobby/LobbyHooks.h"
#include "lobby/view/LobbyTopBar.h"
#include "lobby/view/ModeCard.h"
#include "platform/engine/Carousel.h"
#include "platform/engine/Engine.h"

namespace vantorra {
namespace {

constexpr float bottomBarHeight = theme::bottomBarHeight;

constexpr float cardsY = 30;
/// How much of each neighbouring card is seen, on every screen: only its frame, none of its buttons.
constexpr float sideCardSliver = 45;
/// The room between the bars for which the cards are made; a taller screen shows them larger, up to this.
constexpr float cardsRoomHeight = referenceSize.y - theme::topBarHeight - theme::bottomBarHeight;
constexpr float largestCardScale = 1.12f;
constexpr float sideCardAlpha = 0.4f;
constexpr float dotsBelowCards = 42;
constexpr float dotPitch = 30;
constexpr float tabPitch = 240;

}  // namespace

LobbyScreen::LobbyScreen(Ui& ui, AccountDataScript& account, OwnPhoto& photo, const LobbyHooks& hooks,
                         std::function<void(GameMode)> playNow)
    : ui_(ui), root_(ui.layer(Layer::Screens).add("PanelLobby", fillParent())), tweens_(root_) {
    // A tall phone's bars reach over its notch and its home bar.
    const Rect canvas = Rect::around({}, ui.engine.canvasSize());
    const Rect content = ui.contentArea();
    const float top = content.top - canvas.top;
    const float bottom = canvas.bottom - content.bottom;
    // The body is the root less both bars. With bars of 200 and 150 it is 350 shorter than the
    // root, and its centre lies 25 below the root's.
    body_ = &root_.add("Body", {.at = {0, (top - bottom) / 2}, .size = {0, -top - bottom}, .stretch = Stretch::Both});
    buildCarousel(hooks, std::move(playNow));
    root_
        .add<LobbyTopBar>("topBarInLobby", {{0, top / 2}, {0, top}, Anchor::Top, Stretch::Width}, ui, account, photo,
                          hooks)
        .setTag(std::string(barTag));
    buildBottomBar(hooks, bottom);
    ui.fades.addPanel(FadePanel::Lobby, {root_});
}

void LobbyScreen::buildCarousel(const LobbyHooks& hooks, std::function<void(GameMode)> playNow) {
    // The lambdas hold `hooks` by reference and look up the hook at the tap, so `hooks` must
    // outlive the screen. `playNow` is taken over by value.
    const ModeActions actions{.playNow = std::move(playNow),
                              .openTable = [&hooks](GameMode mode) { hooks.openTable(mode); },
                              .searchTable = [&hooks](GameMode mode) { hooks.searchTable(mode); }};
    const float width = ui_.engine.canvasSize().x;
    cardScale_ = std::clamp(body_->size().y / cardsRoomHeight, 1.0f, largestCardScale);
    // Measured in the carousel's own units, before scaling. On a canvas 720 wide at scale 1 the
    // pitch is 360 - 45 + 270 = 585, so a neighbour's near edge lies 315 from the middle and 45 of
    // it is seen.
    const float pitch = (width / 2 - sideCardSliver) / cardScale_ + ModeCard::fixedSize.x / 2;
    // As wide as the screen once scaled.
    gameModesScrollView = &body_->add<Carousel>("gameModesScrollView",
                                                {.at = {0, cardsY * cardScale_},
                                                 .size = {width / cardScale_ - width, ModeCard::fixedSize.y + 56},
                                                 .stretch = Stretch::Width},
                                                pitch);
    gameModesScrollView->setScale(cardScale_);
    for (const GameMode mode : playableModes) {
        cards_.push_back(&gameModesScrollView->content().add<ModeCard>(
            ModeCard::nodeName(mode), {.size = ModeCard::fixedSize}, ui_, mode, actions));
        addCover(*cards_.back());
    }
    arrangePages();
    gameModesScrollView->onPageChanged = [this](int page) { markPage(page); };
}

Node& LobbyScreen::addFirstPage(std::string name) {
    Node& page = gameModesScrollView->content().add(std::move(name), {.size = ModeCard::fixedSize});
    // The page must be in front before `addCover`, which files the cover under the page's current
    // index. The face comes before the cover among the children, so callers fill the face and not
    // the page.
    page.setSiblingIndex(0);
    Node& face = page.add("Face", fillParent());
    addCover(page);
    arrangePages();
    return face;
}

void LobbyScreen::addCover(Node& page) {
    // The index is read at the tap and not now, because `addFirstPage` moves the other pages up by
    // one.
    const auto bringToMiddle = [this, &page] { gameModesScrollView->snapTo(static_cast<int>(page.siblingIndex())); };
    covers_.insert(covers_.begin() + static_cast<int>(page.siblingIndex()),
                   &page.add<Button>("Cover", fillParent(), bringToMiddle));
}

void LobbyScreen::arrangePages() {
    const std::size_t pages = gameModesScrollView->content().childCount();
    while (dots_.size() < pages)
        dots_.push_back(
            &body_->add<Box>("Dot", {.size = {14, 14}}, BoxStyle{.fill = theme::white, .radius = fullyRound}));
    // The dots are children of the unscaled body, so the cards' lower edge is scaled here: (30 +
    // 400) * 1 + 42 = 472 at scale 1.
    const float y = (cardsY + ModeCard::fixedSize.y / 2) * cardScale_ + dotsBelowCards;
    // Centred on the middle: four pages put their dots at -45, -15, 15 and 45.
    for (std::size_t page = 0; page < pages; ++page)
        dots_[page]->setPosition({(static_cast<float>(page) - static_cast<float>(pages - 1) / 2) * dotPitch, y});
    gameModesScrollView->arrange();
    markPage(gameModesScrollView->page());
}

int LobbyScreen::firstModePage() const {
    return static_cast<int>(cards_.front()->siblingIndex());
}

void LobbyScreen::buildBottomBar(const LobbyHooks& hooks, float height) {
    auto& bar =
        root_.add<Box>("BottomBar", {{0, -height / 2}, {0, height}, Anchor::Bottom, Stretch::Width}, theme::barBox);
    bar.setTag(std::string(barTag));
    const auto addTab = [&](const char* name, float x, const char* icon, const char* caption,
                            const LobbyHooks::Call& hook) {
        auto& tab = bar.add<ClickButton>(name, {{x, bottomBarHeight / 2}, {tabPitch, bottomBarHeight}, Anchor::Top},
                                         ui_, [&hook] { hook(); });
        tab.add<Image>("Icon", {{0, -20}, {60, 60}}, icon);
        tab.add<Label>("Label", {{0, 36}, {tabPitch - 16, 32}}, ui_, caption, theme::captionText);
        return &tab;
    };
    addTab("Friends", -tabPitch, "icons/friends", sceneKey::friends, hooks.openFriends);
    addTab("Leaders", 0, "icons/trophy", "lobby.leaders", hooks.openLeaders);
    shopBtn_ = addTab("Shop", tabPitch, "icons/shop", "lobby.shop", hooks.openShop);
}

void LobbyScreen::markPage(int page) {
    for (Box* dot : dots_) dot->setColor(dot == dots_.at(page) ? theme::gold : theme::white.withAlpha(0.3f));
    // The cover of the middle page is off, which lets taps reach that card's buttons.
    for (Node* cover : covers_) cover->setActive(cover != covers_.at(page));
    Sequence fade = tweens_.restart("markPage");
    const std::vector<Node*> cards = gameModesScrollView->content().children();
    // All pages get a target, not just the two that change places, so a fade cut short by the next
    // change still ends right.
    for (Node* card : cards) fade.join(fadeTo(*card, card == cards.at(page) ? 1 : sideCardAlpha, 200ms));
}

void LobbyScreen::show() {
    ui_.fades.OnPanelEnableEvent();
    ui_.fades.OnEnableEvent(FadePanel::Lobby);
}

void LobbyScreen::hide() {
    ui_.fades.OnPanelDisableEvent();
    ui_.fades.OnDisableEvent(FadePanel::Lobby);
}

void LobbyScreen::showPlayersOnline(int count) {
    for (ModeCard* card : cards_) card->showPlayersOnline(count);
}

void LobbyScreen::setModeEnabled(GameMode mode, bool isEnabled) {
    // The position in `playableModes` equals the position in `cards_`, whatever page stands in
    // front. A mode outside that list gives the end position, for which `at` throws.
    cards_.at(std::ranges::find(playableModes, mode) - playableModes.begin())->setEnabled(isEnabled);
}

void LobbyScreen::setShopEnabled(bool isEnabled) {
    shopBtn_->setInteractable(isEnabled);
    root_.find<Button>("topBarInLobby/Plus")->setInteractable(isEnabled);
}

GameMode LobbyScreen::selectedMode() const {
    // With a page in front `firstModePage` is 1: page 2 gives variant 1, and page 0 gives -1,
    // which is raised to 0, the first variant.
    return playableModes.at(std::max(gameModesScrollView->page() - firstModePage(), 0));
}

void LobbyScreen::scrollToFirstMode() {
    gameModesScrollView->jumpTo(firstModePage());
}

}  // namespace vantorra
