#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Text.h"

namespace vantorra {

struct DropdownStyle {
    BoxStyle box;
    TextStyle text{.align = Align::Left};
    BoxStyle list;
    BoxStyle selectedRow;
    float padding = 24;
    float rowHeight = 76;
};

/// Shows the chosen option in its child "Label". A tap opens "DropdownList" over the whole scene, with the buttons
/// "Option0", "Option1", ...; the back key or a tap elsewhere closes it. Its right end is left free for an arrow.
class Dropdown : public Button {
public:
    Dropdown(NodeSetup setup, const DropdownStyle& style);
    ~Dropdown() override;

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);
    int value() const { return value_; }
    /// Shows that option's text, or none if there is no such option. Does not call `onChanged`.
    void setValue(int value);
    /// For a prompt in place of the option's text.
    Text& label() const { return label_; }
    bool isOpen() const { return static_cast<bool>(list_); }

    /// The player picked an option, even the one already chosen.
    std::function<void(int value)> onChanged;

private:
    void clicked() override;
    void shownChanged(bool isShown) override;
    void pick(int value);
    void close();

    DropdownStyle style_;
    Text& label_;
    std::vector<std::string> options_;
    int value_ = 0;
    Handle<Node> list_;
};

}  // namespace vantorra
