#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "account/text/Norvex.h"

namespace vantorra {

class Preferences;

/// The codes of the languages, in the order of the language buttons and of their flags.
inline constexpr std::array<std::string_view, 4> languages{"tr", "en", "de", "fr"};

/// What a lookup gives for a key that the table lacks.
inline constexpr std::string_view missingText = "?";

struct LocalizationHooks {
    /// Writes every text on screen again, in the current language.
    std::function<void()> ChangeRemainingTextsToSelectedLang;
    std::function<void()> OpenCloseSettingsPanel;
    std::function<void(const std::string& name)> setFirebaseCustomEvent;
};

/// The prizes of the weekly leaderboard, as the remote settings word them.
struct WeeklyPrizeTexts {
    std::string rank1_text;
    std::string rank2_text;
    std::string rank3_text;
    std::string rank4_10_text;
};

/// Owns the language of the user interface and looks texts up in it.
class LocalizationManager {
public:
    /// Takes the stored language, else the system's if the game speaks it, else English.
    LocalizationManager(Preferences& preferences, std::string_view systemLanguage);

    LocalizationHooks hooks;

    /// One of languages, unless the preferences held something else; such a language reads the English texts.
    const std::string& Language() const { return language_; }
    /// The place in languages of the language whose texts are shown.
    int languageIndex() const { return languageIndex_; }

    std::string GetLocalizedText(std::string_view key) const;
    /// The current language's table.
    const TextTable& table() const;
    /// The first key whose text is exactly `value`.
    static std::optional<std::string_view> KeyByValue(const TextTable& table, std::string_view value);

    /// Fills the scene in the current language. Called once at start-up, when the hooks are in place.
    void ActivateLanguage();
    /// A tap on a language button: stores and shows languages[index], if there is one, and toggles the settings.
    void SelectLanguage(int index);

    /// The rules and prizes of the weekly leaderboard.
    std::string LocalizeWeeklyQuestionTab(const WeeklyPrizeTexts& prizes) const;

private:
    void setLanguage(std::string_view code);

    Preferences& preferences_;
    const TextTable trText = Norvex::Localization::LoadTrText();
    const TextTable enText = Norvex::Localization::LoadEnText();
    const TextTable deText = Norvex::Localization::LoadDeText();
    const TextTable frText = Norvex::Localization::LoadFrText();
    std::string language_;
    int languageIndex_ = 0;
};

}  // namespace vantorra
