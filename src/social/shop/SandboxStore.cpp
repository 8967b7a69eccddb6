/*
 * Plays a store inside the game: it prices products by the device's language, asks on a sheet, and
 * keeps a paid purchase in the preferences until complete deletes it. pay only writes that record
 * and closes the sheet; the closing leads to onSheetGone, which either delivers through
 * restorePurchases or reports a failure. unpaidProduct_ tells the two apart, as pay empties it and
 * a cancel leaves it set. initialize has to come first, since it supplies the listener and the
 * products that the other calls use.
 */
#include "social/shop/SandboxStore.h"

#include <cmath>

#include <fmt/core.h>

#include "account/ui/Buttons.h"
#include "account/ui/Dialog.h"
#include "account/ui/Ui.h"
#include "platform/device/Clock.h"
#include "platform/device/Locale.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"

namespace vantorra {
namespace {

/// Followed by the transaction id; the value is the product id.
constexpr std::string_view unfinishedPrefix = "SandboxStorePurchase_";
constexpr double lirasPerDollar = 10;
constexpr double cent = 0.01;

std::string unfinishedKey(const std::string& transactionId) {
    return std::string(unfinishedPrefix) + transactionId;
}

StoreProduct localize(const std::string& productId, double dollars, const std::string& language) {
    const auto figure = [&](double price) { return formatDecimal(price, 2, language); };
    if (language == "tr") {
        // Rounds up to a whole lira and takes off a cent: 1.99 dollars gives 19.9, then 20, then
        // 19.99.
        const double liras = std::ceil(dollars * lirasPerDollar) - cent;
        return {productId, liras, "₺" + figure(liras), "TRY"};
    }
    // The amount is not converted: 1.99 dollars becomes 1.99 euros, only written in the language's
    // manner.
    if (language == "de" || language == "fr") return {productId, dollars, figure(dollars) + " €", "EUR"};
    return {productId, dollars, "$" + formatDecimal(dollars, 2, "en"), "USD"};
}

}  // namespace

SandboxStore::SandboxStore(Ui& ui, const std::map<std::string, double>& prices, std::string deviceLanguage,
                           Preferences& preferences, const Clock& clock, Random& random)
    : prices_(prices),
      deviceLanguage_(std::move(deviceLanguage)),
      preferences_(preferences),
      clock_(clock),
      random_(random),
      sheet_(ui.add<Dialog>(
          Layer::Alerts, "storeSheet",
          DialogLook{.title = "store.title", .size = {theme::dialogWidth, 580}, .hasCloseButton = false})),
      tasks_(ui.engine) {
    buildSheet(ui);
}

void SandboxStore::buildSheet(Ui& ui) {
    Node& body = sheet_.content();
    auto& item = body.add<Box>("Item", {{0, 186}, {theme::rowWidth, 132}, Anchor::Top}, theme::rowBox);
    item.add<Image>("Icon", {{70, 0}, {92, 92}, Anchor::Left}, "pictures/app-icon");
    item.add<Label>("Name", {{256, -18}, {240, 38}, Anchor::Left}, ui, "store.product", theme::nameText);
    item.add<Text>("App", {{256, 20}, {240, 32}, Anchor::Left}, "Vantorra Online", theme::left(theme::captionText));
    sheetPrice_ = &item.add<Text>("Price", {{-110, 0}, {172, 48}, Anchor::Right}, "", theme::right(theme::titleText));
    body.add<Label>("NoCharge", {{0, 346}, {theme::rowWidth, 140}, Anchor::Top}, ui, "store.noCharge");
    body.add<TextButton>("Cancel", {{-150, -86}, theme::halfButton, Anchor::Bottom}, ui, ButtonKind::Secondary,
                         "common.cancel", [this] { sheet_.SendItDown(); });
    body.add<TextButton>("Confirm", {{150, -86}, theme::halfButton, Anchor::Bottom}, ui, ButtonKind::Primary,
                         "store.confirm", [this] { pay(); });
    // However the sheet goes away, the buyer gets an answer.
    sheet_.onShownChanged = [this](bool isShown) {
        // Waits a frame, so that the answer, which may open another dialog, does not come in the
        // middle of the sheet's closing.
        if (!isShown) tasks_.start().nextFrame([this] { onSheetGone(); });
    };
}

void SandboxStore::initialize(const std::vector<std::string>& productIds, StoreListener listener) {
    listener_ = std::move(listener);
    if (prices_.empty()) return;
    tasks_.restart("initialize").nextFrame([this, productIds] {
        for (const std::string& id : productIds)
            if (const auto price = prices_.find(id); price != prices_.end())
                products_[id] = localize(id, price->second, deviceLanguage_);
        // Readiness comes first, so that the listener knows of it when the purchases left from
        // earlier runs arrive.
        listener_.onInitialized();
        restorePurchases();
    });
}

// The pointer stays good as long as the store lives: products_ never drops an entry, and a
// std::map does not move its elements.
const StoreProduct* SandboxStore::findProduct(const std::string& productId) const {
    const auto found = products_.find(productId);
    return found == products_.end() ? nullptr : &found->second;
}

// The id must be one that findProduct knows, as at() throws for any other.
void SandboxStore::purchase(const std::string& productId) {
    unpaidProduct_ = productId;
    sheetPrice_->setText(products_.at(productId).localizedPriceText);
    sheet_.open();
}

void SandboxStore::pay() {
    // The time and a random number in hex keep the ids apart: a count of 1700 and a random 255
    // give "store-1700-ff".
    const std::string transactionId = fmt::format("store-{}-{:x}", clock_.now().time_since_epoch().count(), random_());
    // The record is written and unpaidProduct_ emptied before the sheet closes; otherwise
    // onSheetGone would report a failure.
    preferences_.setString(unfinishedKey(transactionId), std::exchange(unpaidProduct_, {}));
    sheet_.SendItDown();
}

void SandboxStore::onSheetGone() {
    if (std::exchange(unpaidProduct_, {}).empty())
        restorePurchases();
    else
        listener_.onPurchaseFailed();
}

void SandboxStore::complete(const std::string& transactionId) {
    preferences_.deleteKey(unfinishedKey(transactionId));
}

void SandboxStore::restorePurchases() {
    if (products_.empty()) return;
    // Collected first, because the listener may write or delete preferences while it handles a
    // purchase, and that must not happen during the walk over them.
    std::vector<StorePurchase> unfinished;
    for (const auto& [key, value] : preferences_.all()) {
        if (!key.starts_with(unfinishedPrefix)) continue;
        const std::string transactionId = key.substr(unfinishedPrefix.size());
        unfinished.push_back({preferences_.getString(key), transactionId, "receipt-" + transactionId});
    }
    // Whatever is unfinished is delivered again at each call, so the listener must recognise a
    // transaction id that it has had before, as PaidPurchases does.
    for (const StorePurchase& purchase : unfinished) listener_.onPurchase(purchase);
}

}  // namespace vantorra
