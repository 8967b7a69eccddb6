#include <climits>

#include <gtest/gtest.h>

#include "account/EncryptedPreferences.h"
#include "account/OfflineCoins.h"
#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

struct EncryptedStore : testing::Test {
    PreferenceCipher cipher{"123456789", "987654321", "abcdefghijklmnop"};
    Preferences preferences;
    EncryptedPreferences store{preferences, cipher};
    OfflineCoins offline{store};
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
    for (const auto* damaged : {"not base64!!", "====", "abc", "YWJj", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        preferences.setString("XP", damaged);
        EXPECT_EQ(store.getString("XP"), std::nullopt) << damaged;
    }
}

TEST_F(EncryptedStore, FailedAddsAreSummedWithoutOverflow) {
    offline.add("ADA", {"a", 500});
    OfflineCoins(store).add("ADA", {"b", 300});  // after a restart
    EXPECT_EQ(cipher.Decrypt(preferences.getString("MIZO")), "800");
    EXPECT_EQ(cipher.Decrypt(preferences.getString("TEVU")), "ADA");

    offline.add("ADA", {"c", INT_MAX});
    EXPECT_EQ(offline.owedTo("ADA"), INT_MAX);
}

TEST_F(EncryptedStore, TwoAccountsOnOneDeviceAreEachOwedTheirOwnCoins) {
    offline.add("ADA", {"a", 500});
    offline.add("BOB", {"b", 70});
    offline.add("ADA", {"c", 1});
    EXPECT_EQ(offline.owedTo("ADA"), 501);
    EXPECT_EQ(offline.owedTo("BOB"), 70);

    offline.clear("BOB");
    EXPECT_EQ(offline.owedTo("ADA"), 501);
    offline.clear("ADA");
    EXPECT_TRUE(preferences.all().empty());
}

}  // namespace
}  // namespace vantorra
