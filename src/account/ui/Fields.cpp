/*
 * Gives the engine's input field and dropdown a common look and keeps their wording in the current
 * language. Each constructor builds a function that writes the wording, runs it once, and
 * registers it to run again when the language changes.
 */
#include "account/ui/Fields.h"

#include "account/ui/Ui.h"

namespace vantorra {
namespace {

constexpr float cornerRadius = 22;
constexpr BoxStyle fieldBox{
    .fill = theme::pillBox.fill, .radius = cornerRadius, .border = theme::white.withAlpha(0.14f), .borderWidth = 2};
constexpr BoxStyle listBox{
    .fill = theme::bar, .radius = cornerRadius, .border = theme::dialogBox.border, .borderWidth = 2};
constexpr TextStyle fieldText{.size = 28, .weight = Weight::Medium, .align = Align::Left};

}  // namespace

TextField::TextField(NodeSetup setup, Ui& ui, Caption hint, const InputRules& rules)
    : InputField(std::move(setup), {.box = fieldBox, .focusedBorder = theme::gold, .text = fieldText}, rules) {
    // The function owns the hint, because it runs long after the constructor has returned. It
    // holds `ui` by reference, so that must outlive the registration.
    const auto write = [this, &ui, hint = std::move(hint)] { placeholder().setText(hint.in(ui)); };
    write();
    ui.onLanguageChanged(*this, write);
}

ChoiceField::ChoiceField(NodeSetup setup, Ui& ui, std::vector<Caption> choices)
    : Dropdown(std::move(setup),
               {.box = fieldBox, .text = fieldText, .list = listBox, .selectedRow = theme::ownRowBox}) {
    add<Image>("Arrow", {{-40, 0}, {30, 30}, Anchor::Right}, "icons/chevron-down", ImageStyle{.color = theme::gold});
    const auto write = [this, &ui, choices = std::move(choices)] {
        // The whole list is built again in the order of the captions, so an option keeps its index
        // in every language.
        std::vector<std::string> options;
        for (const Caption& choice : choices) options.push_back(choice.in(ui));
        setOptions(std::move(options));
    };
    write();
    ui.onLanguageChanged(*this, write);
}

}  // namespace vantorra
