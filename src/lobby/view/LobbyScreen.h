#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Tweens.h"
#include "rules/GameMode.h"

namespace vantorra {

class AccountDataScript;
class Box;
class Carousel;
class ModeCard;
class OwnPhoto;
class Ui;
struct LobbyHooks;

/// The lobby as the player sees it: his bar, the carousel of variants, and the bar of friends, leaders and shop.
class LobbyScreen {
public:
    LobbyScreen(Ui& ui, AccountDataScript& account, OwnPhoto& photo, const LobbyHooks& hooks,
                std::function<void(GameMode)> playNow);

    void show();
    void hide();

    void showPlayersOnline(int count);
    void setModeEnabled(GameMode mode, bool isEnabled);
    /// The variant in the middle of the carousel.
    GameMode selectedMode() const;
    void scrollToFirstMode();

    /// The room between the two bars, for badges and small buttons that fade with the lobby.
    Node& body() const { return *body_; }

private:
    void buildCarousel(const LobbyHooks& hooks, std::function<void(GameMode)> playNow);
    void buildBottomBar(const LobbyHooks& hooks, float height);
    void markPage(int page);

    Ui& ui_;
    Node& root_;
    Tweens tweens_;
    Node* body_;
    Carousel* gameModesScrollView;
    /// All in the order of `kPlayableModes`.
    std::vector<ModeCard*> cards_;
    std::vector<Box*> dots_;
    /// A tap on a page at the side brings it to the middle, and starts no game.
    std::vector<Node*> covers_;
};

}  // namespace vantorra
