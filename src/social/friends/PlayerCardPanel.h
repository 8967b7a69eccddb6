#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/ui/Buttons.h"
#include "account/ui/Dialog.h"
#include "social/Portrait.h"
#include "social/friends/PlayerStatistics.h"

namespace vantorra {

class CoinAmount;

/// The one button that a card may have.
struct CardAction {
    std::string name;
    ButtonKind kind = ButtonKind::Secondary;
    std::string icon;
    Caption caption;
    std::function<void()> onClick;
    bool isEnabled = true;
};

/// Draws a player's card, as high as what it shows.
class PlayerCardPanel : public Dialog {
public:
    PlayerCardPanel(NodeSetup setup, Ui& ui, const PictureSources& pictures);

    /// Opens it with blank figures and the spinner. Without `lastLogin` that line is left out.
    void showPlayer(const std::string& playerId, const std::string& name, const std::string& facebookId,
                    Caption lastLogin);
    /// Without statistics the figures stay blank, and the card says that they could not be had.
    void showStatistics(const std::optional<PlayerStatistics>& statistics);
    void showAction(std::optional<CardAction> action);

private:
    Node& addTile(Place place, Caption caption);
    void addFigure(std::string name, Place tile, Caption caption, std::function<std::string()> wording);
    void layOut();

    Ui& ui_;
    PlayerStatistics statistics_;
    Portrait& portrait_;
    Text& name_;
    Node& figures_;
    std::vector<Label*> values_;
    CoinAmount* coins_;
    Node* handGlassLeaderboard;
    Node* failure_;
    Node& lastLoginRow_;
    Label* lastLogin_;
    Node& actionHolder_;
};

}  // namespace vantorra
