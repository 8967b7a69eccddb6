/*
 * Lays out the shop as a grid of pack tiles with a video tile after them, under the balance and
 * the support button. ShopBtnClick is the way in: it starts the store, refreshes what is shown and
 * opens the dialog. From then on three subscriptions keep the balance, the prices and the video
 * tile up to date through the same methods. A pack tile's node name is its product id, which ties
 * it to the pack record, to the store's product and to the purchase that a click starts.
 */
#include "social/shop/ShopPanel.h"

#include "account/AccountDataScript.h"
#include "account/text/SceneKeys.h"
#include "account/ui/Buttons.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Ui.h"
#include "social/ads/AdManager.h"
#include "social/shop/InAppPurchaseManager.h"

namespace vantorra {
namespace {

constexpr float headerY = 146;
constexpr int columns = 3;
constexpr Vec2 tileSize{198, 256};
constexpr Vec2 tilePitch{211, 270};
constexpr int rows = 3;
// 211 * 2 + 198 = 620 wide and 270 * 2 + 256 = 796 high, which makes the panel 200 + 796 + 112 =
// 1108 high.
constexpr Vec2 gridSize{tilePitch.x * (columns - 1) + tileSize.x, tilePitch.y*(rows - 1) + tileSize.y};
/// The band between the header and the footer, in which the grid is centred, and shrunk on a short screen.
constexpr float gridTop = 200;
constexpr float gridBottom = 112;
constexpr float footerY = -68;
/// No taller than the grid needs, so that a tall phone has room for it below the lobby's offer strip, as for the
/// other dialogs.
constexpr Vec2 panelSize{680, gridTop + gridSize.y + gridBottom};
/// A player with less, who has never tried to buy, is not offered the support form.
constexpr int leastCoinsForSupport = 250;

// Gives the tile's centre, measured from the middle of the grid's top edge. Index 5 is column 2 of
// row 1: x = 211, y = 128 + 270 = 398. Taking 1 from the column centres exactly three columns, so
// it must change with that constant. The index is not bounded: 9 would land below the grid.
Place tilePlace(int index) {
    const int column = index % columns;
    const int row = index / columns;
    return {{static_cast<float>(column - 1) * tilePitch.x, tileSize.y / 2 + static_cast<float>(row) * tilePitch.y},
            tileSize,
            Anchor::Top};
}

}  // namespace

/// A picture, its "Coins" and its "Price".
class ShopTile : public ClickButton {
public:
    ShopTile(NodeSetup setup, Ui& ui, std::string picture, const BoxStyle& priceBox, std::function<void()> onClick)
        : ClickButton(std::move(setup), ui, std::move(onClick)) {
        constexpr Place pricePlace{{0, -38}, {170, 50}, Anchor::Bottom};
        add<Box>("Face", fillParent(), theme::rowBox);
        add<Image>("Picture", {{0, 76}, {160, 128}, Anchor::Top}, std::move(picture));
        coins_ = &add<Text>("Coins", {{0, 164}, {186, 38}, Anchor::Top}, "",
                            theme::colored(theme::sized(theme::valueText, 27), theme::gold));
        price_ = &add<Box>("PriceBox", pricePlace, priceBox)
                      .add<Label>("Price", fillParent(8), ui, Caption(),
                                  theme::colored(theme::sized(theme::valueText, 24), theme::ink));
    }

    void show(std::string coins, Caption price) {
        coins_->setText(std::move(coins));
        price_->setCaption(std::move(price));
    }

private:
    Text* coins_;
    Label* price_;
};

ShopPanel::ShopPanel(NodeSetup setup, Ui& ui, AccountDataScript& account, InAppPurchaseManager& purchases,
                     AdManager& ads, Platform platform, std::function<void()> openSupport)
    : Dialog(std::move(setup), ui, {.title = "shop.title", .size = panelSize}),
      ui_(ui),
      account_(account),
      purchases_(purchases),
      ads_(ads) {
    totalGoldText_ = &content().add<CoinPill>("totalGoldText", {{-135, headerY}, {350, 64}, Anchor::Top}, ui).amount();
    auto& support = content().add<TextButton>("supportBtn", {{185, headerY}, {250, theme::touchSize}, Anchor::Top}, ui,
                                              ButtonKind::Secondary, sceneKey::support, std::move(openSupport));
    support.addIcon("icons/mail");
    supportBtn_ = &support;
    buildTiles();
    buildFooter(platform);

    // Subscribed last, since the handlers use the label and the tiles built above.
    watches_ = {account.changed.subscribe([this] { SetTotalGoldText(); }),
                purchases.changed.subscribe([this] { InitPrices(); }),
                ads.changed.subscribe([this] { showRewardedVideo(); })};
}

void ShopPanel::buildTiles() {
    // With a content height of 1108 the band is 796 and the grid keeps its size; at 910 the band
    // is 598 and the scale about 0.75. The grid is never enlarged.
    const float band = content().size().y - gridTop - gridBottom;
    Node& grid = content().add("Tiles", {{0, gridTop + band / 2}, gridSize, Anchor::Top});
    grid.setScale(std::min(1.0f, band / gridSize.y));
    int index = 0;
    for (const char* productId : coinPackIds) {
        // The place counts from 0 and, after the increment, the picture from 1: the first tile
        // gets place 0 and "shop/pack-1".
        const Place place = tilePlace(index++);
        packTiles_.push_back(&grid.add<ShopTile>(productId, place, ui_, "shop/pack-" + std::to_string(index),
                                                 theme::goldBox, [this, productId] { SelectPackage(productId); }));
    }
    // index now equals the number of packs, so the video takes the next free place.
    videoTile_ =
        &grid.add<ShopTile>("RewardedVideo", tilePlace(index), ui_, "shop/video",
                            BoxStyle{.fill = theme::green, .radius = fullyRound}, [this] { ads_.ShowRewardedVideo(); });
}

void ShopPanel::buildFooter(Platform platform) {
    auto& note = content().add<Label>("NoAds", {{0, footerY}, {theme::rowWidth, 72}, Anchor::Bottom}, ui_, "shop.noAds",
                                      theme::noteText);
    if (platform != Platform::Ios) return;
    // Makes room for the button beside it: the note now spans x from -310 to 10, and the button
    // from 30 to 310.
    note.setPlace({{-150, footerY}, {320, 72}, Anchor::Bottom});
    content().add<TextButton>("Restore", {{170, footerY}, {280, 76}, Anchor::Bottom}, ui_, ButtonKind::Secondary,
                              "shop.restore", [this] { purchases_.RestorePurchases(); });
}

void ShopPanel::ShopBtnClick() {
    if (account_.remote.IS_IN_APP_ACTIVE == 0) return;
    // Asked at each opening, so a store that has not become ready gets another chance; a ready one
    // is left alone.
    purchases_.InitializePurchasing();
    supportBtn_->setActive(purchases_.hasEverStartedPurchase() || account_.profile.BC_COIN >= leastCoinsForSupport);
    SetTotalGoldText();
    InitPrices();
    showRewardedVideo();
    open();
}

void ShopPanel::SelectPackage(const char* productId) {
    // Put away first, because BuyConsumable may open the failure panel at once.
    setActive(false);
    purchases_.BuyConsumable(productId);
}

void ShopPanel::SetTotalGoldText() {
    // While nobody is logged in, the last amount stays as it was.
    if (account_.profile.isLoggedIn()) totalGoldText_->setAmount(account_.profile.BC_COIN);
}

void ShopPanel::InitPrices() {
    for (ShopTile* tile : packTiles_) {
        const InAppPurchasePacksContent* pack = purchases_.packs().find(tile->name());
        const StoreProduct* product = purchases_.findProduct(tile->name());
        // A tile without a pack record is hidden. A pack whose product the store does not know yet
        // stays visible with a dash, until purchases.changed brings this method back with the
        // price.
        tile->setActive(pack != nullptr);
        if (pack) tile->show(pack->COIN_FROM_PURCHASE_STRING, verbatim(product ? product->localizedPriceText : "–"));
    }
}

void ShopPanel::showRewardedVideo() {
    videoTile_->show(std::to_string(account_.remote.REWARDED_VIDEO_COIN_BONUS), "shop.free");
    // Without a ready video the tile stays visible with its bonus and only stops taking clicks,
    // until ads.changed reports one.
    videoTile_->setInteractable(ads_.isRewardedVideoReady());
}

}  // namespace vantorra
