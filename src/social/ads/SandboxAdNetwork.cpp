/*
 * Stands in for an ad network with one dialog that counts down on screen. load() puts a kind into
 * loaded_ after a delay, show() takes it out and opens the dialog, and countDown() schedules
 * itself each second until nothing is left. The dialog's onShownChanged becomes the listener's
 * onOpened and onClosed, so an ad that is closed early is reported as closed too.
 */
#include "social/ads/SandboxAdNetwork.h"

#include "account/ui/Dialog.h"
#include "account/ui/Ui.h"
#include "platform/device/Log.h"

namespace vantorra {
namespace {

constexpr Seconds loadTime = 500ms;
constexpr std::chrono::seconds videoLength{5};
constexpr std::chrono::seconds interstitialLength{3};
constexpr Place ringPlace{{0, -250}, {132, 132}, Anchor::Bottom};

constexpr std::chrono::seconds lengthOf(AdKind kind) {
    return kind == AdKind::RewardedVideo ? videoLength : interstitialLength;
}

constexpr BoxStyle ringBox(Color color) {
    return {.radius = fullyRound, .border = color, .borderWidth = 10};
}

}  // namespace

SandboxAdNetwork::SandboxAdNetwork(Ui& ui, const Log& log)
    : log_(log),
      ad_(ui.add<Dialog>(
          Layer::Alerts, "sandboxAd",
          DialogLook{.title = "ads.title", .size = {theme::dialogWidth, 1040}, .motion = {.shadowOpenAlpha = 240}})),
      tasks_(ui.engine) {
    Node& body = ad_.content();
    auto& screen = body.add<Box>("Screen", {{0, 400}, {theme::rowWidth, 560}, Anchor::Top}, theme::plateBox);
    screen.add<Image>("Star", {{0, -70}, {320, 320}}, "pictures/star-outline",
                      ImageStyle{.color = theme::gold.withAlpha(0.4f)});
    screen.add<Image>("Icon", {{0, -70}, {130, 130}}, "icons/video", ImageStyle{.color = theme::quiet});
    screen.add<Label>("Placeholder", {{0, 180}, {500, 130}}, ui, "ads.placeholder",
                      theme::colored(theme::bodyText, theme::quiet));
    // Track and Ring share one place, so the faint full circle shows wherever the green one has
    // run out.
    body.add<Box>("Track", ringPlace, ringBox(theme::white.withAlpha(0.12f)));
    ring_ = &body.add<Box>("Ring", ringPlace, ringBox(theme::green));
    ring_->setFillMode(FillMode::Clockwise);
    seconds_ = &body.add<Text>("Seconds", ringPlace, "", theme::heroText);
    hint_ = &body.add<Label>("Hint", {{0, -100}, {theme::rowWidth, 120}, Anchor::Bottom}, ui);
}

void SandboxAdNetwork::start(const AdNetworkConfig& config, AdListener listener) {
    config_ = config;
    listener_ = std::move(listener);
}

void SandboxAdNetwork::load(AdKind kind) {
    // An empty id gets no answer at all: onLoaded is not called, and the kind stays unloaded.
    if ((kind == AdKind::RewardedVideo ? config_.rewardedId : config_.interstitialId).empty()) return;
    tasks_.after(loadTime, [this, kind] {
        // Two loads of one kind may both finish, but insert() succeeds only for the first, so
        // onLoaded is called once for each ad held.
        if (loaded_.insert(kind).second) listener_.onLoaded(kind);
    });
}

void SandboxAdNetwork::show(AdKind kind) {
    // The order matters: while an ad is on screen the call returns before erase() can use up the
    // next one. Otherwise erase() both tests for a loaded ad and takes it.
    if (ad_.isShown() || loaded_.erase(kind) == 0) return;
    const bool isRewarded = kind == AdKind::RewardedVideo;
    ad_.setName(isRewarded ? "rewardedAd" : "interstitialAd");
    hint_->setCaption(isRewarded ? "ads.watchToEnd" : "ads.closesSoon");
    // Set before open(), so that the opening is reported with this ad's kind and not with that of
    // the ad before.
    ad_.onShownChanged = [this, kind](bool isShown) {
        if (isShown) return listener_.onOpened(kind);
        tasks_.stop("countDown");
        listener_.onClosed(kind);
    };
    ad_.open();
    countDown(kind, lengthOf(kind));
}

void SandboxAdNetwork::countDown(AdKind kind, std::chrono::seconds left) {
    if (!ad_.isOpen()) return;  // closed early, and still sliding away
    seconds_->setText(std::to_string(left.count()));
    // Dividing two whole-second durations would give a whole number, so `left` becomes Seconds
    // first: 4 s left of 5 gives 0.8 and not 0.
    ring_->setFillAmount(static_cast<float>(Seconds(left) / lengthOf(kind)));
    if (left > 0s) {
        tasks_.restart("countDown").after(1s, [this, kind, left] { countDown(kind, left - 1s); });
        return;
    }
    // The reward comes before the dialog is sent away, so the listener hears onRewarded before
    // onClosed.
    if (kind == AdKind::RewardedVideo) listener_.onRewarded();
    ad_.SendItDown();
}

void SandboxAdNetwork::setAttributionId(const std::string& id) {
    log_.info("Sandbox ads: this device is {}.", id);
}

void SandboxAdNetwork::trackPurchase(const std::string&, double price, const std::string& currencyCode) {
    log_.info("Sandbox ads: a purchase of {:.2f} {}.", price, currencyCode);
}

}  // namespace vantorra
