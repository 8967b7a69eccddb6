/*
 * Checks the device layer: time text, number and letter formatting by language, the files a
 * Profile keeps, and which addresses the browser accepts. The profile tests share a fixture that
 * gives each one an empty folder and cuts the process off from the session bus. They open a
 * Profile on that folder, change it, then read the raw files or open it again to see what
 * survived. A folder can be held by one Profile at a time, so the scopes and temporaries that
 * close a Profile matter.
 */
#include <gtest/gtest.h>

#include "platform/desktop/Profile.h"
#include "platform/desktop/System.h"
#include "platform/device/Locale.h"
#include "support/TempFolder.h"

namespace vantorra {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

TEST(TimeText, ReadsWhatItWritesAndNothingElse) {
    const Time time = sys_days(2028y / February / 29) + 18h + 4min + 5s;
    // The fraction is dropped, not rounded: 5.999 seconds are written as 05.
    EXPECT_EQ(formatTime(time + 999ms), "2028-02-29T18:04:05Z");
    EXPECT_EQ(parseTime("2028-02-29T18:04:05Z"), time);
    EXPECT_EQ(parseTime("2028-02-29T18:04:05.25Z"), time + 250ms);
    // Among these are a 29 February outside a leap year, hour 24, a missing Z, a point without
    // digits, a signed fraction and text after the Z.
    for (const char* text : {"", "2028-02-29", "2027-02-29T18:04:05Z", "2028-02-29T24:00:00Z", "2028-02-29T18:04:05",
                             "2028-02-29T18:04:05.Z", "2028-02-29T18:04:05.-1Z", "2028-02-29T18:04:05Zx"}) {
        EXPECT_FALSE(parseTime(text)) << text;
    }
}

TEST(Locale, FollowsTheLanguage) {
    EXPECT_EQ(formatThousands(1250000, "en"), "1,250,000");
    EXPECT_EQ(formatThousands(-5000, "tr"), "-5.000");
    // Each number in its own language and decimals, whatever came before it.
    EXPECT_EQ(formatDecimal(1234.5, 2, "tr"), "1.234,50");
    EXPECT_EQ(formatDecimal(1234.5, 1, "en"), "1,234.5");
    EXPECT_EQ(formatThousands(1234, "en"), "1,234");
    // In Turkish a dotted i keeps its dot as a capital and a dotless one stays dotless; English
    // turns i into I.
    EXPECT_EQ(toUpper("izmir ılık", "tr"), "İZMİR ILIK");
    EXPECT_EQ(toUpper("izmir", "en"), "IZMIR");
    // Characters are counted, not bytes: this word takes 8 bytes in UTF-8, and its first 3
    // characters take 5.
    EXPECT_EQ(countCharacters("Çağrı"), 5u);
    EXPECT_EQ(firstCharacters("Çağrı", 3), "Çağ");
}

class ProfileFolder : public testing::Test {
protected:
    /// Keeps the tests out of the developer's own keyring.
    ProfileFolder() {
        // Both must go, as D-Bus clients may look for the bus under XDG_RUNTIME_DIR when no
        // address is set. They stay unset for the rest of the process.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        unsetenv("XDG_RUNTIME_DIR");
    }

    TempFolder folder;
};

TEST_F(ProfileFolder, KeepsPreferencesAndCredentialsBetweenRuns) {
    std::string deviceId;
    {
        // The inner block closes this Profile before the folder is opened again below; a second
        // one on a held folder throws.
        Profile profile(folder.path());
        deviceId = profile.credentials().deviceId();
        profile.credentials().set("token", "secret");
        for (int count = 1; count <= 100; ++count) profile.preferences().setInt("count", count);
        profile.preferences().setString("gone", "soon");
        profile.preferences().setString("name", "Çağrı");
        profile.preferences().deleteKey("gone");
    }
    EXPECT_EQ(readFile(folder / "prefs.json"), "{\"count\":100,\"name\":\"Çağrı\"}\n");
    EXPECT_EQ(fs::status(folder / "credentials.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    Profile profile(folder.path());
    EXPECT_EQ(profile.credentials().deviceId(), deviceId);
    EXPECT_EQ(profile.credentials().get("token"), "secret");
    EXPECT_EQ(profile.preferences().getInt("count"), 100);
    // The stored value is a string, so asking for a number gives the fallback.
    EXPECT_EQ(profile.preferences().getInt("name", -1), -1);
}

TEST_F(ProfileFolder, AFlushReturnsWithEveryChangeOnDiskThoughTheWriterLagsBehind) {
    Profile profile(folder.path());
    Preferences& preferences = profile.preferences();
    for (int count = 1; count <= 200; ++count) {
        preferences.setString("padding", std::string(static_cast<std::size_t>(count) * 50, 'x'));
        preferences.setInt("count", count);
        preferences.flush();
        const auto text = readFile(folder / "prefs.json");
        // The comma ends the number and is there only because "padding" is written after "count".
        // The padding grows to 10,000 characters, so later writes take longer.
        ASSERT_TRUE(text && text->find(fmt::format("\"count\":{},", count)) != std::string::npos) << count;
    }
}

TEST_F(ProfileFolder, SetsEachDamagedFileAsideUnderANumberOfItsOwn) {
    // Past the fifth, the last one is replaced.
    const std::pair<const char*, const char*> damages[]{
        {"", ".damaged"},
        {"{\"Sound\":", ".damaged.2"},
        {"[1]", ".damaged.3"},
        {"{\"Sound\":[]}", ".damaged.4"},
        {"{\"Sound\":{}}", ".damaged.5"},
        {"{\"Sound\":null}", ".damaged.5"},
    };
    for (const auto& [damaged, aside] : damages) {
        replaceFile(folder / "prefs.json", damaged);
        // The temporary Profile lets go of the folder at the end of the statement, which the next
        // round needs.
        EXPECT_TRUE(Profile(folder.path()).preferences().all().empty());
        EXPECT_EQ(readFile(folder / (std::string("prefs.json") + aside)), damaged);
    }
    // The first file set aside still holds its own empty text; only the fifth was overwritten.
    EXPECT_EQ(readFile(folder / "prefs.json.damaged"), "");

    std::string deviceId;
    for (const auto& [damaged, aside] : {std::pair{"{\"device-id\":\"12", ".damaged"}, {"[]", ".damaged.2"}}) {
        replaceFile(folder / "credentials.json", damaged);
        Profile profile(folder.path());
        EXPECT_TRUE(profile.credentials().isDamageUnreported);
        // In the first round this compares with an empty string, so it checks that an id was made
        // at all; in the second, that a new one was.
        EXPECT_NE(profile.credentials().deviceId(), deviceId);
        deviceId = profile.credentials().deviceId();
        EXPECT_EQ(readFile(folder / (std::string("credentials.json") + aside)), damaged);
    }
    EXPECT_FALSE(Profile(folder.path()).credentials().isDamageUnreported);
}

TEST_F(ProfileFolder, NeverReplacesADeviceIdThatTheKeyringDoesNotGive) {
    // With no bus to reach a keyring, this file alone must make opening fail, and no new id may be
    // written in its place.
    replaceFile(folder / "keyring-id", "1234");
    EXPECT_THROW(Profile{folder.path()}, std::runtime_error);
    EXPECT_FALSE(fs::exists(folder / "credentials.json"));
}

TEST_F(ProfileFolder, ServesOneGameAtATime) {
    Profile first(folder / "a");
    // `first` is still alive here, so its folder is taken, while a different folder opens beside
    // it with an id of its own.
    EXPECT_THROW(Profile{folder / "a"}, std::runtime_error);
    EXPECT_NE(Profile(folder / "b").credentials().deviceId(), first.credentials().deviceId());
}

TEST(Browser, OpensWebAddressesOnly) {
    // A web scheme alone is not enough: the last address is refused for its line break.
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:alert(1)", "http://a\nb"}) {
        EXPECT_FALSE(openInBrowser(address)) << address;
    }
}

}  // namespace
}  // namespace vantorra
