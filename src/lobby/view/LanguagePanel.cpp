/*
 * Offers one row for each supported language and marks the one in use. A tap only asks the text
 * manager to change the language; the mark moves when the change is reported back, so it also
 * follows a change made elsewhere. Names, flags, rows and highlights all share the index of
 * `languages`.
 */
#include "lobby/view/LanguagePanel.h"

#include "account/text/LocalizationManager.h"
#include "account/text/SceneKeys.h"
#include "account/ui/Buttons.h"
#include "account/ui/Ui.h"

namespace vantorra {
namespace {

// The order has to match `languages`. The array takes its size from there, so too many names do
// not compile, but a missing one becomes a null pointer.
constexpr std::array<const char*, languages.size()> languageNames{"Türkçe", "English", "Deutsch", "Français"};
constexpr float rowPitch = theme::rowHeight + 14;
// The height grows with the number of languages, so a new one needs no change here.
constexpr Vec2 fixedSize{theme::dialogWidth, Dialog::titleHeight + languages.size() * rowPitch + 30};

}  // namespace

std::string flagAsset(int index) {
    return "flags/" + std::string(languages.at(index));
}

const char* languageName(int index) {
    return languageNames.at(index);
}

LanguagePanel::LanguagePanel(NodeSetup setup, Ui& ui)
    : Dialog(std::move(setup), ui, {.title = sceneKey::language, .size = fixedSize}) {
    for (int index = 0; index < std::ssize(languages); ++index) {
        const float y = titleHeight + theme::rowHeight / 2 + static_cast<float>(index) * rowPitch;
        auto& row = content().add<ClickButton>(std::string(languages[index]),
                                               {{0, y}, {theme::rowWidth, theme::rowHeight}, Anchor::Top}, ui,
                                               [this, &ui, index] {
                                                   SendItDown();
                                                   ui.texts.SelectLanguage(index);
                                               });
        row.add<Box>("Plate", fillParent(), theme::rowBox);
        auto& highlight = row.add<Box>("Chosen", fillParent(), theme::ownRowBox);
        highlight.add<Image>("Check", {{-48, 0}, {40, 40}, Anchor::Right}, "icons/check",
                             ImageStyle{.color = theme::gold});
        // Pushed in loop order, which is what lets markLanguage use a language's index directly.
        // The pointers do not own the nodes; the rows do.
        languageImages.push_back(&highlight);
        row.add<Image>("Flag", {{62, 0}, {66, 44}, Anchor::Left}, flagAsset(index));
        row.add<Text>("Name", {{0, 0}, {340, 44}}, languageName(index), theme::left(theme::valueText));
    }
    // Marks the current language at once, since the listener below runs only on later changes.
    markLanguage(ui.texts.languageIndex());
    ui.onLanguageChanged(*this, [this, &ui] { markLanguage(ui.texts.languageIndex()); });
}

void LanguagePanel::markLanguage(int index) {
    // Visiting every highlight switches the previous one off in the same pass, so exactly one
    // stays active. An index out of range makes `at` throw.
    for (Node* highlight : languageImages) highlight->setActive(highlight == languageImages.at(index));
}

}  // namespace vantorra
