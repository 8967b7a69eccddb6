#pragma once

#include <optional>
#include <vector>

#include "account/ui/Controls.h"
#include "rules/GameMode.h"

// The rows that the two table panels share.

namespace vantorra {

struct RemoteSettings;

/// Steps through a list of captions, and keeps its place.
class ChoiceRow : public StepperRow {
public:
    ChoiceRow(NodeSetup setup, Ui& ui, const char* captionKey);

    /// Keeps the place as far as the new list reaches. The list must not be empty.
    void setChoices(std::vector<Caption> choices);
    /// A place beyond either end is that end.
    void choose(int index);
    int chosen() const { return chosen_; }

private:
    std::vector<Caption> choices_;
    int chosen_ = 0;
};

/// Steps through the variants.
class ModeRow : public StepperRow {
public:
    ModeRow(NodeSetup setup, Ui& ui, const RemoteSettings& remote);

    void choose(GameMode mode);
    GameMode chosen() const { return chosen_; }

private:
    std::optional<GameMode> neighbour(int step) const;

    const RemoteSettings& remote_;
    GameMode chosen_ = GameMode::Ihaleli;
};

}  // namespace vantorra
