#pragma once

#include <functional>
#include <string>

#include "platform/engine/Tasks.h"
#include "platform/services/Reply.h"

namespace vantorra {

class CloudClient;
class LobbyScreen;
class MessageDialog;
class Ui;
struct ClientConfig;
struct Device;

/// The maker's own promotions: a panel of news, and a card for another game among the lobby's.
class HouseAds {
public:
    HouseAds(Ui& ui, LobbyScreen& lobby, CloudClient& cloud, const ClientConfig& config, const Device& device);

    /// Downloads the news, and opens its panel if the record says so. A failure shows nothing.
    void CheckForLatestInfo();
    /// Takes the "HOUSE_GAME_AD" record; false for a text that is none.
    bool InitializeOtherGameAd(const std::string& json);

    /// A record has arrived, with or without something to read.
    std::function<void(bool hasNews)> onInfoLoaded = [](bool) {};

private:
    void LoadNorvexGamesContentToPanel(const std::string& json);

    Ui& ui_;
    LobbyScreen& lobby_;
    CloudClient& cloud_;
    const ClientConfig& config_;
    const Device& device_;
    MessageDialog& infoPanel_;
    Node* otherGameCard_ = nullptr;
    Tasks tasks_;
    Lifetime lifetime_;
};

}  // namespace vantorra
