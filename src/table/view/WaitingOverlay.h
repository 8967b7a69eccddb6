#pragma once

#include <optional>
#include <string>

#include "platform/engine/Node.h"

namespace vantorra {

class Label;
class Text;
class Ui;
struct TableGeometry;
struct TableViewHooks;

inline constexpr const char* gameStartingText = "OYUN BAŞLATILIYOR...";

/// Dims the felt while the table waits for players: what is going on, and a button to invite a friend or to start.
class WaitingOverlay : public Node {
public:
    WaitingOverlay(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, const TableGeometry& geometry);

    /// `roomStatus` is a text key.
    void open(std::string roomStatus, bool isInvitationButton);
    void showStatus(std::string roomStatus);
    /// The seconds inside the spinner, or none.
    void showCountdown(std::optional<int> seconds);
    /// In place of the invitation button.
    void showStartButton();
    void close();

private:
    Ui& ui_;
    Node& middle_;
    Text& countdown_;
    Label& roomStatusText;
    Node& InviteFriendButton;
    Node& StartGameButton;
};

}  // namespace vantorra
