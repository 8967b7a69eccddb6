#pragma once

#include <optional>
#include <string>

#include "account/ui/Dialog.h"

namespace vantorra {

class ScrollView;

/// The tournament's waiting stage: its round, its bracket, and how many players have joined.
class TournamentPanel : public Dialog {
public:
    TournamentPanel(NodeSetup setup, Ui& ui, int tournamentPlayerSize);

    /// Builds the bracket afresh, with the player's own group lit.
    void InitializeTournamentContent(std::optional<int> ownGroup);
    void showRoomName(std::string name);
    void showPlayerCount(int count);
    void showRound(int numOfHand);

private:
    const Ui& ui_;
    int tournamentPlayerSize_;
    Label& round_;
    Text& roomName_;
    ScrollView& bracket_;
    Label& playerCount_;
};

}  // namespace vantorra
