#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantorra {

/// The settings of the build, from config/client.json; docs/settings.md describes each.
struct ClientConfig {
    struct AdUnits {
        std::string rewarded;
        std::string interstitial;
    };

    /// "http(s)://host:port" of a shared server; empty for the one inside the game. `--server` overrides it.
    std::string serverUrl;
    /// Empty for the game's server.
    std::string supportHost;
    /// The house-ad record; a bare path is on the game's server.
    std::string info_url;
    std::string privacyHost;
    std::string shareHost;
    std::string storageBucket;

    std::string PLAYFAB_TITLE_ID;
    std::string FACEBOOK_APP_ID;
    std::string ANDROID_APP_LINK;
    std::string IOS_APP_LINK;

    std::string PasswordHash;
    std::string SaltKey;
    std::string VIKey;

    std::string admobAppIdAndroid;
    std::string admobAppIdIos;
    AdUnits adUnits;
    AdUnits testAdUnits;
    bool adDebugMode = false;
    /// What the sandbox store sells: dollars by product id.
    std::map<std::string, double> sandboxPrices;

    /// Players whose push invitations are not counted against the limit.
    std::vector<std::string> ourPlayfabIDs;
    bool showTournamentButton = false;

    /// `url` itself, or for a bare path its address on the game's server.
    std::string resolve(std::string_view url) const;
};

/// Throws `std::runtime_error`, with one clear line, when the file is unreadable or a setting is missing or malformed.
ClientConfig loadClientConfig(const std::string& path);

}  // namespace vantorra
