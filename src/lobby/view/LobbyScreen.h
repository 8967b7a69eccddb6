#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Tweens.h"
#include "rules/GameMode.h"

namespace vantorra {

class AccountDataScript;
class Box;
class Button;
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
    /// The variant in the middle of the carousel, or the nearest one.
    GameMode selectedMode() const;
    void scrollToFirstMode();

    /// Puts an empty page, as large as a variant's, before the others.
    Node& addFirstPage(std::string name);

    Button& shopButton() const { return *shopBtn_; }
    /// Both ways to the shop: its button, and the plus beside the coins.
    void setShopEnabled(bool isEnabled);

    /// The room between the two bars, for badges and small buttons that fade with the lobby.
    Node& body() const { return *body_; }

private:
    void buildCarousel(const LobbyHooks& hooks, std::function<void(GameMode)> playNow);
    void buildBottomBar(const LobbyHooks& hooks, float height);
    /// A tap on a page at the side brings it to the middle, and starts no game.
    void addCover(Node& page);
    void arrangePages();
    void markPage(int page);
    int firstModePage() const;

    Ui& ui_;
    Node& root_;
    Tweens tweens_;
    Node* body_;
    Carousel* gameModesScrollView;
    /// Above 1 on a tall screen, whose cards fill more of the room between the bars.
    float cardScale_ = 1;
    Button* shopBtn_;
    /// In the order of `playableModes`.
    std::vector<ModeCard*> cards_;
    /// One for each page.
    std::vector<Box*> dots_;
    std::vector<Node*> covers_;
};

}  // namespace vantorra
