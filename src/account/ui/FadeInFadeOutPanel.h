#pragma once

#include <map>
#include <vector>

#include "platform/engine/Tweens.h"

namespace vantorra {

/// The panels that come and go by fading.
enum class FadePanel { Login = 0, Lobby = 1, Table = 2, WaitingForPlayers = 6, PrizeWheel = 19, Chat = 23 };

struct FadeInFadeOutPanelProperties {
    /// Fades as a whole, with everything in it.
    Handle<Node> belongsPanel;
    Seconds openingFadeTime = 500ms;
    Seconds closingFadeTime = 500ms;
};

/// One of the lobby's room panels. Alpha passes down the tree, so none of these nodes should hold another.
struct RoomPanelProperties {
    std::vector<Handle<Node>> imageChilds;
    std::vector<Handle<Node>> textChilds;
    std::vector<Handle<Node>> imagesToFadeToOne;
    std::vector<Handle<Node>> textsToFadeToOne;
    Handle<Node> imageContainer;
};

/// Shows and hides the screens, so that one can bring up another without knowing it.
class FadeInFadeOutPanel {
public:
    /// What the lobby fades its room panels to.
    static constexpr float roomPanelAlpha = 2.0f / 3;

    explicit FadeInFadeOutPanel(Engine& engine) : tweens_(engine) {}

    /// Switches the panel off until it is first shown.
    void addPanel(FadePanel index, FadeInFadeOutPanelProperties panel);
    void addRoomPanel(RoomPanelProperties panel) { roomPanels.push_back(std::move(panel)); }

    /// Switches the panel on and fades it in. One that was closing stays on.
    void OnEnableEvent(FadePanel index);
    /// Fades the panel out, deaf to taps, and then switches it off.
    void OnDisableEvent(FadePanel index);
    /// From `OnEnableEvent` until the end of the closing fade.
    bool isOn(FadePanel index) const;

    void OnPanelEnableEvent(float endValText = roomPanelAlpha, float endValImg = roomPanelAlpha);
    void OnPanelDisableEvent();

private:
    struct RoomAlphas {
        float texts = 0;
        float images = 0;
        float toOne = 0;
        float container = 0;
    };

    void OnSequanceCompleteEvent(FadePanel index);
    Node* panelAt(FadePanel index) const;
    void fadeRoomPanels(const RoomAlphas& alphas, Seconds duration);

    std::map<FadePanel, FadeInFadeOutPanelProperties> fadePanelList;
    std::vector<RoomPanelProperties> roomPanels;
    Tweens tweens_;
};

}  // namespace vantorra
