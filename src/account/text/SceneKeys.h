/*
 * Binds code to rows of the numbered table through string keys, so that callers pass a name to the
 * lookup in place of a number. The compiler does not compare the two sides: a key changed in only
 * one of them still builds, and GetLocalizedText then gives "?". The constants are plain const
 * char pointers, which == compares by address and not by characters.
 */
#pragma once

/// Readable names for the numbered text keys.
namespace vantorra::sceneKey {

inline constexpr auto guestWarning = "textList_4";
inline constexpr auto openTableButton = "textList_7";
inline constexpr auto searchTableButton = "textList_8";
inline constexpr auto playNow = "textList_9";
inline constexpr auto ok = "textList_31";
// One line, "MASA ARA"; searchTableButton breaks the same words over two lines.
inline constexpr auto searchTable = "textList_34";
inline constexpr auto friends = "textList_36";
inline constexpr auto pullToReload = "textList_37";
inline constexpr auto gameInvitation = "textList_48";
inline constexpr auto accept = "textList_49";
inline constexpr auto decline = "textList_50";
inline constexpr auto warning = "textList_57";
inline constexpr auto update = "textList_59";
inline constexpr auto resume = "textList_64";
inline constexpr auto gift = "textList_67";
inline constexpr auto support = "textList_68";
inline constexpr auto areYouSure = "textList_69";
inline constexpr auto playedForYou = "textList_77";
inline constexpr auto stakeReducedForBots = "textList_86";
inline constexpr auto gameMode = "textList_94";
inline constexpr auto stake = "textList_95";
inline constexpr auto send = "textList_102";
inline constexpr auto language = "textList_108";
inline constexpr auto exit = "textList_111";
inline constexpr auto tableNotCreated = "textList_120";
inline constexpr auto discount = "textList_123";
inline constexpr auto searchFailed = "textList_135";

/// The quick-chat sentences of the first and of the third tab.
inline constexpr const char* quickChatTab0[] = {"textList_16", "textList_17", "textList_18", "textList_19"};
// Five sentences against four in the first tab, so take the count from the array.
inline constexpr const char* quickChatTab2[] = {"textList_20", "textList_21", "textList_22", "textList_23",
                                                "textList_24"};

}  // namespace vantorra::sceneKey
