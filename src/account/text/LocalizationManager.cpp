/*
 * Picks one of four built-in text tables and answers key lookups from it. Start-up and language
 * taps both go through setLanguage, which keeps the code and the table index in step; lookups use
 * the index alone, while the code is what gets stored and reported. Hooks are tested before they
 * are called, so an unset one is skipped.
 */
#include "account/text/LocalizationManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

constexpr std::string_view languagePreference = "Language";
constexpr int english = 1;

/// Codes that are set aside for a table but have no texts.
constexpr std::array<std::string_view, 3> untranslated{"es", "it", "pt"};

// Compares the whole code, so "en-US" is not found. The optional keeps index 0, "tr", apart from
// no match: an optional that holds 0 still tests as true.
std::optional<int> indexOf(std::string_view code) {
    const auto found = std::ranges::find(languages, code);
    if (found == languages.end()) return std::nullopt;
    return static_cast<int>(found - languages.begin());
}

}  // namespace

LocalizationManager::LocalizationManager(Preferences& preferences, std::string_view systemLanguage)
    : preferences_(preferences) {
    // The fallback is not stored, so that a device which is later set to one of our languages gets it.
    if (!preferences_.hasKey(languagePreference) && indexOf(systemLanguage))
        preferences_.setString(languagePreference, systemLanguage);
    setLanguage(preferences_.getString(languagePreference, languages[english]));
}

std::string LocalizationManager::GetLocalizedText(std::string_view key) const {
    return std::string(table().find(key).value_or(missingText));
}

const TextTable& LocalizationManager::table() const {
    // The order here must be that of languages, because languageIndex_ is a position there.
    const std::array tables{&trText, &enText, &deText, &frText};
    return *tables[languageIndex_];
}

std::optional<std::string_view> LocalizationManager::KeyByValue(const TextTable& table, std::string_view value) {
    const auto found = std::ranges::find(table.entries(), value, &TextTable::Entry::text);
    if (found == table.entries().end()) return std::nullopt;
    return found->key;
}

void LocalizationManager::ActivateLanguage() {
    if (std::ranges::count(untranslated, language_) > 0 && hooks.setFirebaseCustomEvent)
        hooks.setFirebaseCustomEvent("error_language_" + language_);
    if (hooks.ChangeRemainingTextsToSelectedLang) hooks.ChangeRemainingTextsToSelectedLang();
}

// Stores language_ after setLanguage has renewed it, and rewrites the screen after that; index 4
// changes no language but still toggles the panel.
void LocalizationManager::SelectLanguage(int index) {
    if (index >= 0 && index < std::ssize(languages)) {
        setLanguage(languages[index]);
        preferences_.setString(languagePreference, language_);
        ActivateLanguage();
    }
    if (hooks.OpenCloseSettingsPanel) hooks.OpenCloseSettingsPanel();
}

std::string LocalizationManager::LocalizeWeeklyQuestionTab(const WeeklyPrizeTexts& prizes) const {
    // Brings its own line break, so none is added after the KURAL3 text.
    const auto prizeLine = [this](std::string_view place, const std::string& prize) {
        return fmt::format("\n\t\t{}.{} {} {}", place, GetLocalizedText("Oyuncu"), prize, GetLocalizedText("ALTIN"));
    };
    return GetLocalizedText("KURAL1") + '\n' + GetLocalizedText("KURAL2") + '\n' + GetLocalizedText("KURAL3") +
           prizeLine("1", prizes.rank1_text) + prizeLine("2", prizes.rank2_text) + prizeLine("3", prizes.rank3_text) +
           prizeLine("4-10", prizes.rank4_10_text);
}

// A stored "es" stays in language_ but gets index 1, so ActivateLanguage reports error_language_es
// while the English table is shown.
void LocalizationManager::setLanguage(std::string_view code) {
    language_ = code;
    languageIndex_ = indexOf(code).value_or(english);
}

}  // namespace vantorra
