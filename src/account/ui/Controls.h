#pragma once

#include <functional>
#include <string>
#include <vector>

#include "account/ui/Buttons.h"

namespace vantorra {

/// A caption, and a "Value" between the arrows "Left" and "Right". Its owner keeps the choice.
class StepperRow : public Node {
public:
    /// `onStep` gets -1 or +1.
    StepperRow(NodeSetup setup, Ui& ui, Caption caption, std::function<void(int step)> onStep);

    void show(Caption value, bool canGoLeft = true, bool canGoRight = true);

private:
    Label* value_;
    IconButton* left_;
    IconButton* right_;
};

/// A setting: icon, caption and its "Value" in words, with room at its right end. The whole row is the button.
class SettingRow : public ClickButton {
public:
    SettingRow(NodeSetup setup, Ui& ui, std::string icon, Caption caption, std::function<void()> onClick);

    Label& value() const { return *value_; }

private:
    Label* value_;
};

/// A setting with a switch. Its owner keeps the state.
class SwitchRow : public SettingRow {
public:
    SwitchRow(NodeSetup setup, Ui& ui, std::string icon, Caption caption, std::function<void()> onClick);

    void show(bool isOn, Caption words);

private:
    Box* track_;
    Box* knob_;
};

/// A strip of the buttons "Tab0", "Tab1", ..., of which one is lit: at first, the first.
class Tabs : public Box {
public:
    Tabs(NodeSetup setup, Ui& ui, const std::vector<Caption>& captions, std::function<void(int index)> onSelected);

    int selected() const { return selected_; }
    /// Does not call `onSelected`.
    void select(int index);

private:
    Box& highlight_;
    std::vector<Label*> labels_;
    int selected_ = 0;
};

/// A bar that fills from the left.
class ProgressBar : public Box {
public:
    explicit ProgressBar(NodeSetup setup, Color color = theme::green);

    /// From 0 to 1.
    void setProgress(float share);

private:
    Box& fill_;
};

}  // namespace vantorra
