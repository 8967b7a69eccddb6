/*
 * Two stepper rows that turn a step into a new choice and redraw themselves, with an arrow enabled
 * only where a further step exists. One walks a list by index, the other asks the game rules for
 * the neighbouring mode.
 */
#include "lobby/tables/ChoiceRows.h"

#include "account/RemoteSettings.h"
#include "account/text/SceneKeys.h"
#include "account/ui/Ui.h"
#include "lobby/TableTerms.h"
#include "lobby/tables/TableChoices.h"

namespace vantorra {
namespace {

/// Some captions come broken into lines; a row wraps its own only when it has to.
Caption unbroken(const Ui& ui, const char* key) {
    // The text is looked up whenever the caption is evaluated, not once at construction. Only the
    // key's pointer is kept, so the key must outlive the row.
    return [&ui, key] {
        std::string text = ui.text(key);
        std::ranges::replace(text, '\n', ' ');
        return text;
    };
}

}  // namespace

ChoiceRow::ChoiceRow(NodeSetup setup, Ui& ui, const char* captionKey)
    : StepperRow(std::move(setup), ui, unbroken(ui, captionKey), [this](int step) { choose(chosen_ + step); }),
      choices_(1) {}

void ChoiceRow::setChoices(std::vector<Caption> choices) {
    choices_ = std::move(choices);
    choose(chosen_);
}

void ChoiceRow::choose(int index) {
    const int last = static_cast<int>(choices_.size()) - 1;
    // If place 5 was chosen and the new list has three entries, the choice becomes 2.
    chosen_ = std::clamp(index, 0, last);
    show(choices_[chosen_], chosen_ > 0, chosen_ < last);
}

ModeRow::ModeRow(NodeSetup setup, Ui& ui, const RemoteSettings& remote)
    : StepperRow(std::move(setup), ui, unbroken(ui, sceneKey::gameMode),
                 [this](int step) { choose(neighbour(step).value_or(chosen_)); }),
      remote_(remote) {}

void ModeRow::choose(GameMode mode) {
    chosen_ = mode;
    show(textKey(std::string(modeNameKey(mode))), neighbour(-1).has_value(), neighbour(+1).has_value());
}

std::optional<GameMode> ModeRow::neighbour(int step) const {
    return neighbouringMode(chosen_, step, remote_.isGommeliEnabled);
}

}  // namespace vantorra
