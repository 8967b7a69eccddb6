/*
 * Turns two JSON records into promotions: a downloaded one becomes a news dialog, and one that is
 * passed in becomes a card in the lobby. A text that does not parse ends either path before
 * anything on screen changes. The dialog exists from construction, while the card's page is added
 * with the first readable record and reused after that.
 */
#include "social/ads/HouseAds.h"

#include "account/text/LocalizationManager.h"
#include "account/ui/Buttons.h"
#include "account/ui/MessageDialog.h"
#include "account/ui/Ui.h"
#include "lobby/view/LobbyScreen.h"
#include "platform/device/Device.h"
#include "platform/services/ClientConfig.h"
#include "platform/services/CloudClient.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

constexpr Seconds openDelay = 500ms;

/// A text of the record: the bare `key` holds the Turkish one, and the other languages add a suffix.
Caption inPlayersLanguage(const Ui& ui, const wire::Value& record, std::string key) {
    // The caption keeps its own copy of the record, because it is still asked for its text after
    // the parsed one is gone. For the key "TITLE", "tr" reads TITLE, "de" reads TITLE_DE, "fr"
    // reads TITLE_FR, and any other language reads TITLE_EN.
    return [&ui, record, key = std::move(key)] {
        const std::string& language = ui.texts.Language();
        const char* suffix = language == "tr" ? "" : language == "de" ? "_DE" : language == "fr" ? "_FR" : "_EN";
        return record[key + suffix].text();
    };
}

void fillOtherGameCard(Node& card, Ui& ui, const wire::Value& record, const Device& device) {
    // The address is picked for the platform and copied into the handler now, so a later press
    // needs only the device and not the record.
    const auto link = [&](const char* android, const char* ios) {
        return
            [&device, url = record[device.platform == Platform::Ios ? ios : android].text()] { device.openUrl(url); };
    };
    card.add<Box>("Shadow", {.at = {0, 12}, .size = {28, 28}, .stretch = Stretch::Both}, theme::shadowBox);
    card.add<Box>("Frame", fillParent(), theme::dialogBox);
    card.add<Label>("Advertisement", {{0, 44}, {440, 32}, Anchor::Top}, ui, "ads.title", theme::captionText);
    card.add<Image>("Picture", {{0, -196}, {300, 240}}, "shop/other-game");
    card.add<Text>("otherGameNameText", {{0, -36}, {480, 64}}, record["APP_NAME"].text(),
                   theme::sized(theme::heroText, 46));
    card.add<Label>("otherGameDescriptionText", {{0, 54}, {440, 108}}, ui, inPlayersLanguage(ui, record, "DESCRIPTION"),
                    theme::sized(theme::noteText, 24));
    card.add<TextButton>("otherGameAdButton", {{0, 180}, {440, 100}}, ui, ButtonKind::Primary, "ads.getGame",
                         link("APP_LINK", "APP_LINK_IOS"));
    card.add<TextButton>("ourOtherGamesButton", {{0, 305}, {440, 90}}, ui, ButtonKind::Secondary, "ads.otherGames",
                         link("OUR_OTHER_GAMES_LINK_ANDROID", "OUR_OTHER_GAMES_LINK_IOS"));
}

}  // namespace

HouseAds::HouseAds(Ui& ui, LobbyScreen& lobby, CloudClient& cloud, const ClientConfig& config, const Device& device)
    : ui_(ui),
      lobby_(lobby),
      cloud_(cloud),
      config_(config),
      device_(device),
      infoPanel_(ui.add<MessageDialog>(Layer::Dialogs, "InfoPanel")),
      tasks_(ui.engine) {}

void HouseAds::CheckForLatestInfo() {
    cloud_.download(config_.info_url,
                    {lifetime_, [this](const std::string& json) { LoadNorvexGamesContentToPanel(json); }});
}

void HouseAds::LoadNorvexGamesContentToPanel(const std::string& json) {
    const auto record = wire::parseJsonObject(json);
    if (!record) return;
    const bool isEnabled = (*record)["ENABLED"] == true;
    // Called for a disabled record too, with false, so a listener can take back an earlier sign of
    // news. A text that does not parse never gets this far.
    onInfoLoaded(isEnabled);
    if (!isEnabled) return;
    const DialogMessage news{.title = inPlayersLanguage(ui_, *record, "TITLE"),
                             .text = inPlayersLanguage(ui_, *record, "DESCRIPTION"),
                             .icon = "icons/bell"};
    // The message is copied into the task, since the local one is gone by the time the delay is
    // over.
    tasks_.restart("open").after(openDelay, [this, news] { infoPanel_.show(news); });
}

bool HouseAds::InitializeOtherGameAd(const std::string& json) {
    const auto record = wire::parseJsonObject(json);
    if (!record) return false;
    // A second record must not add a second page, so the pointer is kept and the same node is
    // filled again.
    if (!otherGameCard_) otherGameCard_ = &lobby_.addFirstPage("OtherGame");
    // fillOtherGameCard() only adds nodes, so without this the new card would lie on top of the
    // old one.
    otherGameCard_->destroyChildren();
    fillOtherGameCard(*otherGameCard_, ui_, *record, device_);
    return true;
}

}  // namespace vantorra
