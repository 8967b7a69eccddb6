/*
 * Checks how a language is chosen and stored, how texts are found by key or by value, and how coin
 * amounts are written. A manager is built from preferences and a system language, and the coin
 * formatter takes its units from that manager. Most tests start with fresh preferences, because a
 * stored language wins over the system's.
 */
#include <vector>

#include <gtest/gtest.h>

#include "account/text/CoinFormat.h"
#include "account/text/LocalizationManager.h"
#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

TEST(Localization, TakesTheStoredLanguageThenTheSystemsThenEnglish) {
    struct Case {
        std::string stored, system, chosen, storedAfter, yes;
    };
    // A system language that has a table is also stored, as de is. With es the manager falls back
    // to English and stores nothing.
    for (const auto& [stored, system, chosen, storedAfter, yes] : std::initializer_list<Case>{
             {"", "de", "de", "de", "Ja"},
             {"", "es", "en", "", "Yes"},
             {"tr", "fr", "tr", "tr", "Evet"},
             {"es", "fr", "es", "es", "Yes"},  // still readable, though it has no table
         }) {
        Preferences preferences;
        if (!stored.empty()) preferences.setString("Language", stored);
        const LocalizationManager texts(preferences, system);
        EXPECT_EQ(texts.Language(), chosen);
        EXPECT_EQ(preferences.getString("Language"), storedAfter);
        EXPECT_EQ(texts.GetLocalizedText("Evet"), yes);
        EXPECT_EQ(texts.GetLocalizedText("no such key"), "?");
    }
}

TEST(Localization, SelectingALanguageStoresItFillsTheSceneAndTogglesTheSettings) {
    Preferences preferences;
    preferences.setString("Language", "it");
    LocalizationManager texts(preferences, "en");
    std::vector<std::string> calls;
    // The hooks log their calls in order. The first one looks up a text at that moment, so it also
    // shows that the language has already changed when the scene is refilled.
    texts.hooks = {[&] { calls.push_back(texts.GetLocalizedText("Evet")); }, [&] { calls.emplace_back("settings"); },
                   [&](const std::string& event) { calls.push_back(event); }};

    // The stored "it" has no table, so an error event is raised and the scene is filled in
    // English.
    texts.ActivateLanguage();
    texts.SelectLanguage(3);
    // Index 4 selects no language: the settings are toggled once more, but the scene is not
    // refilled and "fr" stays stored.
    texts.SelectLanguage(4);

    EXPECT_EQ(calls, (std::vector<std::string>{"error_language_it", "Yes", "Oui", "settings", "settings"}));
    EXPECT_EQ(preferences.getString("Language"), "fr");
}

TEST(Localization, EveryKeyHasItsFourTexts) {
    using namespace Norvex::Localization;
    for (const TextTable& table : {LoadTrText(), LoadEnText(), LoadDeText(), LoadFrText()})
        for (const auto& [key, text] : table.entries()) EXPECT_FALSE(text.empty()) << key;
}

TEST(Localization, OfTwoKeysThatShareATextTheFirstIsFound) {
    using namespace Norvex::Localization;
    // Finding a key by its text is ambiguous where two keys are translated alike, so the order of
    // the table's entries decides. Case counts: the lower-case text finds nothing.
    EXPECT_EQ(LocalizationManager::KeyByValue(LoadFrText(), "NOUVEAU JEU COMMENCE"), "YENİ OYUN BAŞLIYOR");
    EXPECT_EQ(LocalizationManager::KeyByValue(LoadDeText(), "VERBINDEN"), "BAĞLAN");
    EXPECT_EQ(LocalizationManager::KeyByValue(LoadDeText(), "verbinden"), std::nullopt);
}

TEST(Localization, WeeklyRulesListThePrizes) {
    Preferences preferences;
    // The four prizes differ, so a swapped place would show. The last one is for places 4 to 10.
    const std::string rules = LocalizationManager(preferences, "tr").LocalizeWeeklyQuestionTab({"4", "3", "2", "1"});
    EXPECT_TRUE(rules.ends_with(
        "\n·  Haftalık Ödüller\n\t\t1.Oyuncu 4 ÇİP\n\t\t2.Oyuncu 3 ÇİP\n\t\t3.Oyuncu 2 ÇİP\n\t\t4-10.Oyuncu 1 ÇİP"))
        << rules;
}

TEST(CoinFormat, ChangesItsUnitJustAboveAMillionAndABillion) {
    Preferences preferences;
    const LocalizationManager texts(preferences, "tr");
    // The unit changes above the round number, not at it, so exactly 1,000,000 is still 1000
    // thousands. Near a billion, floats lie 64 apart: 1,000,000,032 is halfway and rounds down to
    // the billion, while 1,000,000,033 rounds up to 1,000,000,064 and gets the next unit.
    for (const auto& [coins, shown] : std::initializer_list<std::pair<int, std::string>>{
             {0, "0,0B"},
             {999, "1,0B"},
             {-5000, "-5,0B"},
             {1'000'000, "1000,0B"},
             {1'000'001, "1,0Mn"},
             {1'500'000, "1,5Mn"},
             {1'000'000'000, "1000,0Mn"},
             {1'000'000'032, "1000,0Mn"},  // still a billion as a float
             {1'000'000'033, "1,0Mr"},
             {2'000'000'000, "2,0Mr"},
         })
        EXPECT_EQ(FormatBCoin(coins, texts), shown);
}

TEST(CoinFormat, WritesTheUnitsOfTheLanguage) {
    // The decimal comma stays the same in all four languages and the unit changes. The same letter
    // can mean different sizes: M is a thousand in French and a million in English.
    for (const auto& [language, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {"tr", "12,4B 1,5Mn 2,0Mr"},
             {"en", "12,4K 1,5M 2,0B"},
             {"de", "12,4T 1,5Mil 2,0Mrd"},
             {"fr", "12,4M 1,5Mn 2,0Md"},
         }) {
        Preferences preferences;
        const LocalizationManager texts(preferences, language);
        EXPECT_EQ(
            FormatBCoin(12'400, texts) + ' ' + FormatBCoin(1'500'000, texts) + ' ' + FormatBCoin(2'000'000'000, texts),
            shown);
    }
}

}  // namespace
}  // namespace vantorra
