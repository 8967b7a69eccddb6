/*
 * Builds the open list as a separate tree under the engine's root, so that it covers the scene
 * instead of sitting inside the field. clicked() creates the cover and its rows, a tapped row
 * calls pick(), and close() destroys the cover through list_. The rows capture `this` but do not
 * belong to the dropdown, so its destructor has to close the list.
 */
#include "platform/engine/Dropdown.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ScrollView.h"

namespace vantorra {
namespace {

constexpr float listGap = 8;
constexpr float rowInset = 8;
/// The half row tells that there is more to scroll to.
constexpr float mostRowsShown = 6.5f;

/// Covers the scene behind an open list, and takes the tap or the back key that closes it.
class Cover final : public Node {
public:
    explicit Cover(NodeSetup setup) : Node(std::move(setup)) { setBlocksInput(true); }

private:
    void tapped(Vec2) override { destroy(); }
    bool keyPressed(Key key) override {
        if (key == Key::Back) destroy();
        return true;
    }
};

/// Below the field if there is room, else above it.
Place placeOfList(const Rect& field, float height, Vec2 canvas) {
    // The canvas has its origin in the middle and y grows downwards. On a canvas 1080 high, a
    // field from 300 to 376 with a list of 200 would reach 584, past 540, so the list goes above,
    // from 92 to 292.
    const bool fitsBelow = field.bottom + listGap + height <= canvas.y / 2;
    const float top = fitsBelow ? field.bottom + listGap : std::max(field.top - listGap - height, -canvas.y / 2);
    return {{field.centre().x, top + height / 2}, {field.width(), height}};
}

Text& addBoxAndLabel(Node& field, const DropdownStyle& style) {
    field.add<Box>("Box", fillParent(), style.box);
    const float arrowRoom = 2 * style.padding;
    // With a padding of 24 the label is 96 narrower than the field and shifted left by 24, which
    // leaves 24 free on the left and 72 on the right.
    const Place place{.at = {-arrowRoom / 2, 0}, .size = {-2 * style.padding - arrowRoom, 0}, .stretch = Stretch::Both};
    return field.add<Text>("Label", place, "", style.text);
}

}  // namespace

Dropdown::Dropdown(NodeSetup setup, const DropdownStyle& style)
    : Button(std::move(setup)), style_(style), label_(addBoxAndLabel(*this, style)) {
    setButtonFeedback({.pressedScale = 1});
}

Dropdown::~Dropdown() {
    close();
}

void Dropdown::setOptions(std::vector<std::string> options) {
    close();
    options_ = std::move(options);
    setValue(value_);
}

// An index out of range is kept, so a value set before its options gets its text once setOptions()
// runs.
void Dropdown::setValue(int value) {
    value_ = value;
    label_.setText(value >= 0 && value < std::ssize(options_) ? options_[value] : "");
}

void Dropdown::clicked() {
    auto& cover = engine().root().add<Cover>("DropdownList", fillParent());
    list_ = cover;
    engine().input().setFocus(&cover);

    const float rowsShown = std::min(static_cast<float>(options_.size()), mostRowsShown);
    // At a row height of 76, three options make a list 244 high, and ten make one of 510.
    const Place place = placeOfList(worldRect(), rowsShown * style_.rowHeight + 2 * rowInset, engine().canvasSize());
    auto& rows = cover.add<Box>("Box", place, style_.list).add<ScrollView>("Rows", fillParent(rowInset));
    for (int i = 0; i < std::ssize(options_); ++i) {
        auto& row = rows.content().add<Button>("Option" + std::to_string(i),
                                               {.size = {0, style_.rowHeight}, .stretch = Stretch::Width},
                                               [this, i] { pick(i); });
        if (i == value_) row.add<Box>("Selected", fillParent(), style_.selectedRow);
        // The row's own inset makes up the rest of the padding, so the options line up with the
        // field's label.
        row.add<Text>("Text", {.size = {2 * (rowInset - style_.padding), 0}, .stretch = Stretch::Both}, options_[i],
                      style_.text);
    }
    rows.stack();
    Button::clicked();
}

void Dropdown::shownChanged(bool isShown) {
    if (!isShown) close();
}

void Dropdown::pick(int value) {
    close();
    setValue(value);
    notify(onChanged, value);
}

void Dropdown::close() {
    if (list_) list_->destroy();
}

}  // namespace vantorra
