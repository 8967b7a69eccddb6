/*
 * Builds the rows, tabs and progress bar that settings and similar screens are made of. Taps go
 * out through callbacks, and the look comes back in through show, select or setProgress. The
 * stepper and switch rows do not change themselves when tapped: their owner decides and calls
 * show. Tabs differ, as a tap moves the highlight first and then reports the index.
 */
#include "account/ui/Controls.h"

namespace vantorra {
namespace {

/// Leaves a row's caption the room for the longest of every language on one line, at the smallest type; the longest
/// value shrinks to fit in what is left.
constexpr float stepperWidth = 400;
constexpr float arrowWidth = theme::touchSize;
// The knob of 38 in a track of 84 by 48 then keeps a gap of 5 at the end, the same as above and
// below.
constexpr float knobTravel = 18;
constexpr float tabInset = 6;

IconButton& addArrow(Node& pill, Ui& ui, int step, const std::function<void(int)>& onStep) {
    const bool isLeft = step < 0;
    // The sign of the step also mirrors the offset, so both arrows sit 4 units inside their own
    // end. The lambda holds its own copy of the callback, which outlives the constructor's
    // argument.
    auto& arrow = pill.add<IconButton>(
        isLeft ? "Left" : "Right",
        {{-step * (arrowWidth / 2 + 4), 0}, {arrowWidth, 0}, isLeft ? Anchor::Left : Anchor::Right, Stretch::Height},
        ui, IconKind::Plain, isLeft ? "icons/chevron-left" : "icons/chevron-right", [onStep, step] { onStep(step); });
    arrow.icon().setColor(theme::gold);
    arrow.icon().setSize({34, 34});
    return arrow;
}

}  // namespace

StepperRow::StepperRow(NodeSetup setup, Ui& ui, Caption caption, std::function<void(int)> onStep)
    : Node(std::move(setup)) {
    // In a row 1000 wide the caption runs from -496 to 88 and the pill starts at 100, which leaves
    // a gap of 12 between them.
    add<Label>("Caption", {.at = {-stepperWidth / 2 - 4, 0}, .size = {-stepperWidth - 16, 0}, .stretch = Stretch::Both},
               ui, std::move(caption), theme::onOneLine(theme::left(theme::captionText)));
    auto& pill =
        add<Box>("Pill", {{-stepperWidth / 2, 0}, {stepperWidth, 0}, Anchor::Right, Stretch::Height}, theme::pillBox);
    // The value may reach over the inner part of each arrow's target, beside its chevron.
    value_ = &pill.add<Label>("Value", {.size = {-2 * arrowWidth + 24, -20}, .stretch = Stretch::Both}, ui, Caption{},
                              theme::onOneLine(theme::valueText));
    left_ = &addArrow(pill, ui, -1, onStep);
    right_ = &addArrow(pill, ui, +1, onStep);
}

void StepperRow::show(Caption value, bool canGoLeft, bool canGoRight) {
    value_->setCaption(std::move(value));
    left_->setInteractable(canGoLeft);
    right_->setInteractable(canGoRight);
}

SettingRow::SettingRow(NodeSetup setup, Ui& ui, std::string icon, Caption caption, std::function<void()> onClick)
    : ClickButton(std::move(setup), ui, std::move(onClick)) {
    const auto line = [](float y) { return Place{.at = {-20, y}, .size = {-220, 34}, .stretch = Stretch::Width}; };
    add<Box>("Face", fillParent(), theme::rowBox);
    add<Image>("Icon", {{46, 0}, {42, 42}, Anchor::Left}, std::move(icon), ImageStyle{.color = theme::gold});
    add<Label>("Caption", line(-15), ui, std::move(caption), theme::nameText);
    value_ = &add<Label>("Value", line(17), ui, Caption{}, theme::left(theme::sized(theme::captionText, 20)));
}

SwitchRow::SwitchRow(NodeSetup setup, Ui& ui, std::string icon, Caption caption, std::function<void()> onClick)
    : SettingRow(std::move(setup), ui, std::move(icon), std::move(caption), std::move(onClick)) {
    track_ =
        &add<Box>("Track", {{-66, 0}, {84, 48}, Anchor::Right}, BoxStyle{.fill = theme::white, .radius = fullyRound});
    knob_ = &track_->add<Box>("Knob", {.size = {38, 38}}, BoxStyle{.fill = theme::paper, .radius = fullyRound});
    // Gives the track and knob a defined look, off and without words, until the owner reports the
    // real state.
    show(false, {});
}

void SwitchRow::show(bool isOn, Caption words) {
    value().setCaption(std::move(words));
    track_->setColor(isOn ? theme::green : theme::bar);
    knob_->setPosition({isOn ? knobTravel : -knobTravel, 0});
}

Tabs::Tabs(NodeSetup setup, Ui& ui, const std::vector<Caption>& captions, std::function<void(int)> onSelected)
    : Box(std::move(setup), theme::pillBox), highlight_(add<Box>("Highlight", {}, theme::goldBox)) {
    // Tabs share the width equally: three in a strip of 600 are 200 wide, with centres at -200, 0
    // and 200.
    const Vec2 tabSize{size().x / static_cast<float>(captions.size()), size().y};
    highlight_.setSize(tabSize - Vec2{2 * tabInset, 2 * tabInset});
    for (int index = 0; index < std::ssize(captions); ++index) {
        const float x = (static_cast<float>(index) + 0.5f) * tabSize.x - size().x / 2;
        auto& tab = add<ClickButton>("Tab" + std::to_string(index), {{x, 0}, tabSize}, ui, [this, index, onSelected] {
            // Selecting first means that the callback already reads the new index from selected().
            // It also runs when the lit tab is tapped again.
            select(index);
            onSelected(index);
        });
        labels_.push_back(&tab.add<Label>("Label", {.size = {-32, -14}, .stretch = Stretch::Both}, ui, captions[index],
                                          theme::wrapped(theme::sized(theme::valueText, 23))));
    }
    select(0);
}

void Tabs::select(int index) {
    // An index without a tab makes at() throw std::out_of_range before anything has changed. The
    // constructor selects tab 0, so the list of captions must not be empty.
    const Label* chosen = labels_.at(index);
    selected_ = index;
    // A label is centred in its tab, so the tab's own position, in the strip's coordinates, is the
    // one to use.
    highlight_.setPosition(chosen->parent()->position());
    for (Label* label : labels_) label->setColor(label == chosen ? theme::ink : theme::quiet);
}

ProgressBar::ProgressBar(NodeSetup setup, Color color)
    : Box(std::move(setup), {.fill = theme::white.withAlpha(0.15f), .radius = fullyRound}),
      fill_(add<Box>("Fill", {}, BoxStyle{.fill = color, .radius = fullyRound})) {
    setProgress(0);
}

// In a bar of 300 by 20, a share of 0.5 fills 150, while 0.02 would give 6 and is raised to 20.
// Shares above 1 stop at the full width. The bar must be at least as wide as it is high, or the
// bounds of the clamp would cross.
void ProgressBar::setProgress(float share) {
    // Never narrower than it is high, so that both ends stay round.
    const float width = std::clamp(share * size().x, size().y, size().x);
    // Hides the fill at zero, where the minimum width would still show a dot.
    fill_.setActive(share > 0);
    // Half the width as offset from the left anchor keeps the left end fixed while the bar grows.
    fill_.setPlace({{width / 2, 0}, {width, size().y}, Anchor::Left});
}

}  // namespace vantorra
