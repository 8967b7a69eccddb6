#pragma once

#include <string>
#include <vector>

namespace vantorra {

/// This build's number, which the operator's version gates are compared with.
inline constexpr int APP_BUNDLE_NUMBER = 54;

/// What the operator can change without a new build. Each login lays the backend's title data over these values.
struct RemoteSettings {
    /// Only clients with the same number share tables and invitations.
    int APP_VERSION_NUMBER = 21;
    std::string APP_VERSION() const { return std::to_string(APP_VERSION_NUMBER); }

    /// The stake of the current table: the lobby and the table overwrite it.
    int GAME_START_COIN = 250;
    int MIN_START_COIN = 250;
    int MAX_SEARCH_ROOM_COIN = 100'000;
    int ROOM_SEARCH_RATIO = 20;  ///< Percent of the balance.
    float CREATE_ROOM_MULTIPLIER = 0.25f;
    /// The stakes offered when opening and when searching for a table; -1 searches for any.
    std::vector<int> selectablePricesList{250, 500, 1'000, 2'500, 5'000, 10'000, 25'000, 50'000, 100'000};
    std::vector<int> selectablePricesList_SearchRoom{-1,    250,    500,    1'000,  2'500,
                                                     5'000, 10'000, 25'000, 50'000, 100'000};

    bool isGommeliEnabled = true;
    bool isNewIhalesizAI = false;
    int GAME_DATA = 0;  ///< 1: the master uploads the record of each deal.

    int IS_IN_APP_ACTIVE = 1;
    int REWARDED_VIDEO_COIN_BONUS = 500;
    int MIN_XP_TO_SHOW_AD = 10;
    int COUPON_CHIP_VALUE = 10'000;
    int DAILY_PRIZE_RESET_IN_SECONDS = 3600;
    bool canAddOfflineCoins = false;

    int PLAYFAB_UPDATE_IN_HOURS = 0;       ///< Between two statistics syncs.
    int PLAYFAB_USE_TELEMETRY_EVENTS = 0;  ///< The game-start event: 1 telemetry, 2 player event, else none.

    int FIREBASE_CLOUD_MESSAGING_FOR_INVITE = 0;
    int PHOTON_CHAT_MESSAGING_FOR_INVITE = 0;
    int maxPushCountBeforeReset = 5;
    int pushResetHour = 3;

    /// The prizes of the weekly leaderboard, as they are shown.
    std::string rank1_text = "10.000.000";
    std::string rank2_text = "5.000.000";
    std::string rank3_text = "1.000.000";
    std::string rank4_10_text = "500.000";
};

}  // namespace vantorra
