#pragma once

#include <functional>
#include <string>

#include "account/ui/Label.h"
#include "platform/engine/Button.h"

namespace vantorra {

class SoundPlayer;

/// A button with the click sound and no look of its own: for rows, cards and pictures that can be tapped.
class ClickButton : public Button {
public:
    ClickButton(NodeSetup setup, Ui& ui, std::function<void()> onClick = {});

protected:
    void clicked() override;

private:
    SoundPlayer& sound_;
};

enum class ButtonKind {
    Primary,    ///< Gold: the one main action of a screen.
    Secondary,  ///< Glass.
    Danger,     ///< Red: what cannot be undone.
    Tile,       ///< Glass with square shoulders, for grids.
};

/// A button with a caption, in its child "Label".
class TextButton : public ClickButton {
public:
    TextButton(NodeSetup setup, Ui& ui, ButtonKind kind, Caption caption, std::function<void()> onClick = {});

    Label& label() const { return label_; }
    /// Puts an icon ("icons/video") at the left end.
    void addIcon(std::string asset);

private:
    Label& label_;
};

enum class IconKind {
    Plain,  ///< The bare icon, as in the bars.
    Round,  ///< On a dark disc, for the felt.
    Gold,   ///< On a gold disc.
};

/// A button that shows an icon ("icons/menu"). With no size it is as large as a finger needs.
class IconButton : public ClickButton {
public:
    IconButton(NodeSetup setup, Ui& ui, IconKind kind, std::string asset, std::function<void()> onClick = {});

    Image& icon() const { return *icon_; }

private:
    Image* icon_;
};

}  // namespace vantorra
