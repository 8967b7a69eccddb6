#pragma once

#include <vector>

#include "account/ui/Label.h"
#include "platform/engine/Dropdown.h"
#include "platform/engine/InputField.h"

namespace vantorra {

/// An input field in the game's look, whose placeholder follows the language.
class TextField : public InputField {
public:
    TextField(NodeSetup setup, Ui& ui, Caption hint, const InputRules& rules = {});
};

/// A dropdown in the game's look, whose options follow the language.
class ChoiceField : public Dropdown {
public:
    ChoiceField(NodeSetup setup, Ui& ui, std::vector<Caption> choices);
};

}  // namespace vantorra
