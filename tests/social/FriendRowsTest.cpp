/*
 * Checks the readers that turn slash-separated rows into friend lists, leaderboards and
 * statistics, and the wording of names and last logins. They work on plain input, so no simulated
 * world is run. One bad row makes a whole list or board unreadable, whereas statistics keep the
 * figures that can be read and leave the others unset.
 */
#include <gtest/gtest.h>

#include "account/text/LocalizationManager.h"
#include "platform/device/Preferences.h"
#include "social/Fields.h"
#include "social/boards/LeaderBoardLoader.h"
#include "social/friends/FriendDetailsController.h"
#include "social/friends/PlayerStatistics.h"

namespace vantorra {
namespace {

using Rows = std::vector<std::string>;

TEST(FriendRows, ASlashInANameShiftsNoField) {
    // The slash separates fields, so one inside a name becomes a dash, and the empty last field
    // still counts as a field.
    EXPECT_EQ(splitFields(joinFields({"FriendRequest", "AC/DC", ""})), (Fields{"FriendRequest", "AC-DC", ""}));
}

TEST(FriendRows, NamesAreShortenedByTheirWords) {
    EXPECT_EQ(shortName("Zeynep Nur Aydın"), "Zeynep Nur");
    EXPECT_EQ(shortName("Can Demir"), "Can");
    EXPECT_EQ(shortName("Misafir 12 AB"), "Misafir 12 AB");
    EXPECT_EQ(shortName(""), "");
}

TEST(FriendRows, AListIsReadWholeOrNotAtAll) {
    const std::string now = "2026-03-04T12:00:00Z";
    const std::string good = "AB/" + now + "/77/Block/Can Demir/1500";
    const auto list = readFriendList({now, good});
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->friendsList.at(0).isBlocked);
    EXPECT_EQ(list->friendsList.at(0).gold, 1500);

    // In turn: no rows, an unreadable time in the first row, a row without its gold, an unreadable
    // login time, and a slash in the name that makes seven fields out of six.
    for (const Rows& rows : {Rows{}, Rows{"noon", good}, Rows{now, good, "AB/" + now + "/77/NoTag/Can"},
                             Rows{now, good, "AB/never/77/NoTag/Can/1"}, Rows{now, "AB/" + now + "/77/NoTag/C/an/1"}})
        EXPECT_FALSE(readFriendList(rows)) << testing::PrintToString(rows);
}

TEST(FriendRows, ABoardIsReadWholeOrNotAtAll) {
    // The first row holds the own weekly gold and place, the second the number of entries that
    // must follow. An entry ending in "undefined" is a guest.
    const auto weekly = readStandings(Board::Weekly, {"B-1500/4", "C/2", "900/AB/77/Can Demir", "80/CD/undefined"});
    ASSERT_TRUE(weekly);
    EXPECT_EQ(weekly->ownPlace, 4);
    EXPECT_EQ(weekly->ownWeeklyGold, 1500);
    EXPECT_EQ(weekly->entries.at(0).fullName, "Can Demir");
    EXPECT_TRUE(weekly->entries.at(1).isGuest());
    EXPECT_EQ(readStandings(Board::Weekly, {"?", "C/0"}).value().ownWeeklyGold, std::nullopt);

    for (const Rows& rows :
         {Rows{}, Rows{"?"}, Rows{"B/4", "C/0"}, Rows{"B-1", "C/0"}, Rows{"?", "C/-1"},
          Rows{"?", "C/2", "9/AB/undefined"}, Rows{"?", "C/1", "9/AB/77"}, Rows{"?", "C/1", "x/AB/77/Can"}})
        EXPECT_FALSE(readStandings(Board::Weekly, rows)) << testing::PrintToString(rows);
}

TEST(FriendRows, MissingFiguresStayUnknown) {
    EXPECT_FALSE(readStatistics({"P/8", "W/2", "XP/0"}));
    // 2 wins in 8 games are 25 percent; with no games played the rate is 0 instead of a division
    // by zero.
    EXPECT_EQ(readStatistics({"P/8", "W/2", "XP/0", "C/5"})->winRate(), 25);
    EXPECT_EQ(readStatistics({"P/0", "W/0", "XP/0", "C/5"})->winRate(), 0);
    const auto patchy = readStatistics({"P/8", "W/many", "XP", "C/"}).value();
    EXPECT_EQ(patchy.played, 8);
    EXPECT_FALSE(patchy.winRate() || patchy.level || patchy.coins);
}

TEST(FriendRows, TheLastLoginIsToldInItsLargestUnits) {
    Preferences preferences;
    const LocalizationManager texts(preferences, "en");
    // 51 h 4 min is 2 days, 3 hours and 4 minutes, but from a day upwards only the days are told.
    // Seconds are dropped, so 59 s leaves no text.
    for (const auto& [ago, text] :
         std::initializer_list<std::pair<std::chrono::milliseconds, std::string>>{{51h + 4min, "2 days ago"},
                                                                                  {3h + 4min, "3 hours,4\nminutes ago"},
                                                                                  {3h, "3hours ago"},
                                                                                  {4min + 59s, "4 minutes ago"},
                                                                                  {59s, ""}})
        EXPECT_EQ(lastLoginText(ago, texts), text);
}

}  // namespace
}  // namespace vantorra
