/*
 * Pins down the pure functions that turn a balance and a player's choices into stakes, room
 * properties, lobby filters and shown names. No simulated world is needed: the inputs are
 * settings, texts and profiles built on the spot. The room properties and the filters belong
 * together, because a filter finds a room only by the keys that roomOption wrote.
 */
#include <climits>

#include <gtest/gtest.h>

#include "account/PlayerProfile.h"
#include "account/RemoteSettings.h"
#include "account/text/LocalizationManager.h"
#include "lobby/DisplayName.h"
#include "lobby/TableTerms.h"
#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

TEST(TableTerms, QuickPlayStakesFollowTheBalanceWithinTheirLimits) {
    const RemoteSettings remote;
    // The ceiling is a fifth of the balance and the stake a quarter, both rounded down and held
    // between 250 and 100,000: 5003 gives 1000 and 1250. INT_MAX would expose arithmetic that
    // overflows an int.
    for (const auto [balance, ceiling, stake] :
         std::initializer_list<std::array<int, 3>>{{800, 250, 250},
                                                   {1000, 250, 250},
                                                   {5003, 1000, 1250},
                                                   {450'000, 90'000, 100'000},
                                                   {INT_MAX, 100'000, 100'000}}) {
        EXPECT_EQ(quickPlayCeiling(balance, remote), ceiling) << balance;
        EXPECT_EQ(quickPlayStake(balance, remote), stake) << balance;
    }
}

TEST(TableTerms, HaveTheFormsThatOtherClientsRelyOn) {
    Preferences preferences;
    const LocalizationManager texts(preferences, "tr");
    const RemoteSettings remote;
    const wire::RoomOptions options =
        roomOption({.mode = GameMode::Gommeli, .stake = 500, .deals = 3, .isPrivate = true, .isChatEnabled = false},
                   remote, texts);
    EXPECT_EQ(options.maxPlayers, 3);
    // C0, C1 and C2 hold the stake, the variant's number and the privacy flag, which the filters
    // below compare. GAME_MODE is the variant's name in the language of `texts`, so it cannot
    // serve for matching.
    EXPECT_EQ(options.properties, (wire::Properties{{"C0", 500},
                                                    {"C1", 3},
                                                    {"C2", 1},
                                                    {"C3", 21},
                                                    {"GAME_MODE", "GÖMMELİ"},
                                                    {"FINISH_NUM", 3},
                                                    {"PRIVATE", 1},
                                                    {"CHAT_ENABLED", 0},
                                                    {"TIER", 1},
                                                    {"GAME_COIN", 500}}));
    EXPECT_EQ(quickPlayQuery(GameMode::YeniEsli, 5000, remote, texts).filter,
              "C0 <= 1000 AND C1 = 5 AND C2 = 0 AND C3 = 21");
    EXPECT_EQ(searchQuery(GameMode::Ihalesiz, 250, 900, remote).filter,
              "C1 = 1 AND C0 >= 250 AND C0 <= 900 AND C2 = 0 AND C3 = 21");
}

TEST(DisplayName, ShortensAFacebookNameAndNumbersAGuest) {
    // The last word gives the initial, so a single word supplies its own: "Ali" becomes "Ali A.".
    // After a trailing space the last word is empty and no initial follows.
    for (const auto& [name, shown] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Ayşe Nur Çelik", "Ayşe Ç."},
                                                                    {"Ali", "Ali A."},
                                                                    {"Ali ", "Ali"},
                                                                    {"", "NONAME A."},
                                                                    {" ", "NONAME A."}}) {
        EXPECT_EQ(displayName({.LOGIN_TYPE = LoginType::LOGIN_FACEBOOK, .FBOOK_NAME = name}), shown);
    }
    // A guest is numbered by the last four characters of the id.
    EXPECT_EQ(displayName({.PLAYFAB_ID = "90AB7C2E"}), "Misafir_7C2E");
    EXPECT_EQ(displayName({}), "");
}

}  // namespace
}  // namespace vantorra
