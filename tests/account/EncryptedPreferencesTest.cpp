/*
 * Checks the cipher, the encrypted layer over plain preferences, and the ledger of owed coins kept
 * in that layer. A failed add becomes a debt to one player, and taking the debt and booking it
 * clears it again. The tests read the plain preferences as well as the ledger, so the stored form
 * is checked along with the result.
 */
#include <climits>

#include <gtest/gtest.h>

#include "account/EncryptedPreferences.h"
#include "account/OfflineCoins.h"
#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

struct EncryptedStore : testing::Test {
    // Members are built in the order declared, and the store and the ledger are made from the ones
    // above them, so this order has to stay.
    PreferenceCipher cipher{"123456789", "987654321", "abcdefghijklmnop"};
    Preferences preferences;
    EncryptedPreferences store{preferences, cipher};
    OfflineCoins offline{store};

    // The ledger is a parameter so that the same failure can be played on a second ledger over the
    // same store.
    static void fail(OfflineCoins& coins, const std::string& playerId, const CoinAdd& add) {
        coins.onSent(playerId, add);
        coins.onFailed(playerId, add);
    }
    void pay(const std::string& playerId) {
        for (const CoinAdd& add : offline.takeOwed(playerId)) {
            offline.onSent(playerId, add);
            offline.onBooked(playerId, add);
        }
    }
};

// The cipher texts were made with `openssl kdf … PBKDF2` and `openssl enc -aes-256-cbc -nopad`.
TEST_F(EncryptedStore, AgreesWithTheOpensslCommandLine) {
    for (const auto& [plain, encrypted] : {std::pair{"", ""},
                                           {"123", "1s6tsPdtPevivNU/z0wRUQ=="},
                                           {"0123456789ABCDEF", "pM9i20dEV5Sq2hbot2VlJQ=="},
                                           {"2026-03-01T18:04:05Z", "RfFaEU190E+MTdWA1Ib8Z2Cv7xZ+RYIhBe3WUToneWE="}}) {
        EXPECT_EQ(cipher.Encrypt(plain), encrypted);
        EXPECT_EQ(cipher.Decrypt(encrypted), plain);
    }
}

TEST_F(EncryptedStore, ADamagedValueReadsAsAbsent) {
    // The values are written past the cipher, so reading them has to cope with text it never
    // produced and answer with no value.
    for (const auto* damaged : {"not base64!!", "====", "abc", "YWJj", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        preferences.setString("XP", damaged);
        EXPECT_EQ(store.getString("XP"), std::nullopt) << damaged;
    }
}

TEST_F(EncryptedStore, FailedAddsAreSummedWithoutOverflow) {
    fail(offline, "ADA", {"a", 500});
    // A new ledger has not seen the first failure, so the 800 below (500 + 300) has to come from
    // the store.
    OfflineCoins afterRestart(store);
    fail(afterRestart, "ADA", {"b", 300});
    EXPECT_EQ(cipher.Decrypt(preferences.getString("MIZO")), "800");
    EXPECT_EQ(cipher.Decrypt(preferences.getString("TEVU")), "ADA");

    // 800 + INT_MAX does not fit an int, so the debt stops at INT_MAX instead of turning negative.
    fail(offline, "ADA", {"c", INT_MAX});
    EXPECT_EQ(offline.owedTo("ADA"), INT_MAX);
}

TEST_F(EncryptedStore, TwoAccountsOnOneDeviceAreEachOwedTheirOwnCoins) {
    fail(offline, "ADA", {"a", 500});
    fail(offline, "BOB", {"b", 70});
    fail(offline, "ADA", {"c", 1});
    EXPECT_EQ(offline.owedTo("ADA"), 501);
    EXPECT_EQ(offline.owedTo("BOB"), 70);

    // Paying one player must leave the other's debt alone; once both are paid, no key may remain.
    pay("BOB");
    EXPECT_EQ(offline.owedTo("ADA"), 501);
    pay("ADA");
    EXPECT_TRUE(preferences.all().empty());
}

}  // namespace
}  // namespace vantorra
