#pragma once

#include <functional>
#include <optional>

#include "account/ui/Buttons.h"

namespace vantorra {

struct LeaderBoardsProperties;
struct PictureSources;

/// One place of a leaderboard. It is blank, and cannot be pressed, until a player is put in.
class BoardRow : public ClickButton {
public:
    static constexpr float fixedHeight = 80;

    /// `place` counts from 0; the first three get a medal.
    BoardRow(NodeSetup setup, Ui& ui, std::optional<int> place);

    void fill(const LeaderBoardsProperties& entry, Caption name, const PictureSources& pictures,
              std::function<void()> onPressed);

private:
    Ui& ui_;
    Box& background_;
};

}  // namespace vantorra
