#pragma once

#include <string>

namespace vantorra {

/// The numbers are stored on the device and shown to other players.
enum class LoginType {
    LOGIN_NOT_EXIST = 0,
    LOGIN_GUEST = 1,
    LOGIN_FACEBOOK = 2,
    LINKING_WITH_FACEBOOK = 3,  ///< Only ever attempted, never in force.
    ASK_FOR_LOGIN_TYPE = 4,
    APPLE_ID_LOGIN = 5,
};

/// Who is logged in, and what he owns and has achieved. The login fills it; `AccountDataScript` changes it.
struct PlayerProfile {
    static constexpr int coinsNotLoaded = -9999;
    static constexpr int levelNotComputed = -1;

    std::string PLAYFAB_ID;  ///< The backend id, which is also the player's name on the room service.
    bool IS_NEWLY_CREATED = false;
    LoginType LOGIN_TYPE = LoginType::LOGIN_NOT_EXIST;
    std::string LABEL_DISPLAY_NAME;
    std::string FBOOK_ID;
    std::string FBOOK_NAME;
    std::string EMAIL_ADDRESS;
    std::string LAST_LOGIN_TIME;  ///< The backend's time of this login.
    std::string LAST_PRIZE_TIME;

    int BC_COIN = coinsNotLoaded;
    int BC_WEEKLY = coinsNotLoaded;
    int NUM_PLAYED = 0;
    int NUM_WIN = 0;
    int NUM_UNFINISHED = 0;
    int NUM_GAME_ERROR = 0;
    int XP = 0;
    int LEVEL = levelNotComputed;
    int TT_NUM_PLAYED = 0;
    int TT_RANK_1 = 0;
    int TT_RANK_2 = 0;
    int TT_RANK_3 = 0;

    bool CAN_SHOW_AD = true;
    bool IS_FBOOK_PHOTO_BAN = false;  ///< The photo is kept from other players: banned, or hidden by its owner.
    bool isDailyWheelPrize = false;   ///< The login found a daily prize due; whoever opens the wheel clears it.

    bool isCoinLoaded = false;
    bool isStatsLoaded = false;
    /// A statistics sync is under way: results go to the backend as well as to the device.
    bool canUpdatePlayfabVariables = false;

    /// True from the end of a login until the logout.
    bool isLoggedIn() const { return isCoinLoaded && isStatsLoaded; }
    bool isFacebookLogin() const { return LOGIN_TYPE == LoginType::LOGIN_FACEBOOK; }

    /// Marks the balance and the counters as not loaded. Identity and tournament counters stay.
    void ResetStats() {
        BC_COIN = BC_WEEKLY = coinsNotLoaded;
        isCoinLoaded = isStatsLoaded = false;
        NUM_PLAYED = NUM_WIN = NUM_UNFINISHED = XP = NUM_GAME_ERROR = 0;
        LEVEL = levelNotComputed;
    }
};

}  // namespace vantorra
