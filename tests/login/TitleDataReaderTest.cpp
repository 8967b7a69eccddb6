/*
 * Feeds title data to a TitleDataReader and checks which RemoteSettings values and version gates
 * come out. The fixture's read() makes a new reader for each call but hands it the same settings,
 * record hooks and log, then reads the room service version, the first block and the second block
 * in turn. Values set by one call stay for the next unless a test resets `remote`.
 */
#include <gtest/gtest.h>

#include "account/RemoteSettings.h"
#include "login/TitleDataReader.h"
#include "platform/device/Log.h"

namespace vantorra {
namespace {

struct RemoteSettingsAtLogin : testing::Test {
    void read(const TitleData& data) {
        const TitleDataReader reader(data, remote, records, log);
        reader.readRoomServiceVersion();
        reader.readFirstBlock();
        reader.readSecondBlock();
    }

    RemoteSettings remote;
    RemoteRecordHooks records;
    Log log;
};

TEST_F(RemoteSettingsAtLogin, EachFormIsRead) {
    read({{"PhotonNetworkVersion_54", "22"},
          {"PhotonNetworkVersion_55", "23"},
          {"ROOM_CREATION_GOLD_RANGE", "100, 200,300"},
          {"isGommeliEnabled", "2"},
          {"IS_IN_APP_ACTIVE", "7"},
          {"MIN_ROOM_GOLD", "400"},
          {"NEW_ROOM_GOLD_RATIO", "0.1"},
          {"WEEKLY_LEADERBOARD_PRIZE", R"({"rank1": "9", "rank2": ""})"}});

    EXPECT_EQ(remote.APP_VERSION(), "22");
    EXPECT_EQ(remote.selectablePricesList, (std::vector{100, 200, 300}));
    // A flag is not on for just any non-zero number: "2" and "7" both leave theirs off.
    EXPECT_FALSE(remote.isGommeliEnabled);
    EXPECT_EQ(remote.IS_IN_APP_ACTIVE, 0);
    EXPECT_EQ(remote.GAME_START_COIN, 400);
    EXPECT_EQ(remote.MIN_START_COIN, 400);
    EXPECT_EQ(remote.CREATE_ROOM_MULTIPLIER, 0.1f);
    EXPECT_EQ(remote.rank1_text, "9");
    EXPECT_EQ(remote.rank2_text, "5.000.000");
}

TEST_F(RemoteSettingsAtLogin, AnUnreadableValueEndsOnlyItsOwnBlock) {
    for (const auto* damaged : {"", "100,", "100,x,300", "99999999999"}) {
        // Without this reset, GAME_DATA and MIN_START_COIN would pass on values left by the round
        // before.
        remote = {};
        read({{"GAME_DATA", "1"}, {"SEARCH_ROOM_GOLD_RANGE", damaged}, {"pushResetHour", "9"}, {"MIN_ROOM_GOLD", "9"}});

        EXPECT_EQ(remote.GAME_DATA, 1);
        EXPECT_EQ(remote.selectablePricesList_SearchRoom, RemoteSettings{}.selectablePricesList_SearchRoom) << damaged;
        // This key comes after the damaged one in the same block, so its "9" is not taken, while
        // MIN_ROOM_GOLD in another block still is.
        EXPECT_EQ(remote.pushResetHour, 3);
        EXPECT_EQ(remote.MIN_START_COIN, 9);
    }
}

TEST_F(RemoteSettingsAtLogin, VersionGatesNeedBothKeysOfThePlatformsPair) {
    using enum VersionGate;
    // The results fit a running build of 54: a minimum of 55 requires an update, while a minimum
    // of 54 with a current 55 only offers one. A missing or unreadable key gates nothing.
    for (const auto& [data, onAndroid, onIphone] :
         std::initializer_list<std::tuple<TitleData, VersionGate, VersionGate>>{
             {{{"minAndroidVersion", "99"}}, UpToDate, UpToDate},
             {{{"minAndroidVersion", "54"}, {"currentAndroidVersion", "54"}}, UpToDate, UpToDate},
             {{{"minAndroidVersion", "54"}, {"currentAndroidVersion", "55"}}, UpdateOffered, UpToDate},
             {{{"minIOSVersion", "55"}, {"currentIOSVersion", "55"}}, UpToDate, UpdateRequired},
             {{{"minIOSVersion", "new"}, {"currentIOSVersion", "55"}}, UpToDate, UpToDate},
         }) {
        const TitleDataReader reader(data, remote, records, log);
        EXPECT_EQ(reader.versionGate(Platform::Android), onAndroid) << testing::PrintToString(data);
        EXPECT_EQ(reader.versionGate(Platform::Ios), onIphone) << testing::PrintToString(data);
    }
}

}  // namespace
}  // namespace vantorra
