#pragma once

#include <functional>

#include "platform/engine/Tasks.h"

namespace vantorra {

class Clock;
class Preferences;
class RememberedRoom;
class Ui;

/// Asks a regular player to rate the game: rarely, and never again once he has said yes or no.
class RateBox {
public:
    RateBox(Ui& ui, Preferences& preferences, const Clock& clock, const RememberedRoom& rememberedRoom);

    /// Once at each start-up. It counts the start, and asks if the time has come.
    void ShowRateBox();

    std::function<void()> openStorePage = [] {};

private:
    bool isDue() const;
    void waitAgain();
    void ask();

    Ui& ui_;
    Preferences& preferences_;
    const Clock& clock_;
    const RememberedRoom& rememberedRoom_;
    Tasks tasks_;
};

}  // namespace vantorra
