/*
 * Fades registered panels one by one, and the lobby's room panels all together. Each single panel
 * has a tween named after its enum number, so a new fade replaces the running one of that panel
 * and leaves the others alone. A panel has to be added before it can be shown or hidden; for an
 * index that was not added, both requests do nothing.
 */
#include "account/ui/FadeInFadeOutPanel.h"

#include <string>

namespace vantorra {
namespace {

constexpr Seconds roomFadeIn = 300ms;
constexpr Seconds roomFadeOut = 1s;
constexpr float containerAlpha = 40.0f / 255;

std::string fadeName(FadePanel index) {
    return std::to_string(static_cast<int>(index));
}

}  // namespace

void FadeInFadeOutPanel::addPanel(FadePanel index, FadeInFadeOutPanelProperties panel) {
    // The handle must hold a node here. Alpha 0 lets the first opening fade start from nothing.
    panel.belongsPanel->setActive(false);
    panel.belongsPanel->setAlpha(0);
    fadePanelList[index] = std::move(panel);
}

void FadeInFadeOutPanel::OnEnableEvent(FadePanel index) {
    Node* panel = panelAt(index);
    if (!panel) return;
    panel->setIgnoresInput(false);
    // Restarting under the same name also drops the last step of a closing fade, which would
    // otherwise switch the reopened panel off.
    tweens_.restart(fadeName(index)).append(fadeTo(*panel, 1, fadePanelList[index].openingFadeTime));
    panel->setActive(true);
}

void FadeInFadeOutPanel::OnDisableEvent(FadePanel index) {
    Node* panel = panelAt(index);
    if (!panel || !panel->isActive()) return;
    // The panel stays active while it fades, so input has to be turned off separately; opening
    // turns it on again.
    panel->setIgnoresInput(true);
    tweens_.restart(fadeName(index))
        .append(fadeTo(*panel, 0, fadePanelList[index].closingFadeTime))
        .then([this, index] { OnSequanceCompleteEvent(index); });
}

bool FadeInFadeOutPanel::isOn(FadePanel index) const {
    const Node* panel = panelAt(index);
    return panel && panel->isActive();
}

void FadeInFadeOutPanel::OnPanelEnableEvent(float endValText, float endValImg) {
    fadeRoomPanels({.texts = endValText, .images = endValImg, .toOne = 1, .container = containerAlpha}, roomFadeIn);
}

void FadeInFadeOutPanel::OnPanelDisableEvent() {
    // Empty braces leave all four alphas at 0.
    fadeRoomPanels({}, roomFadeOut);
}

void FadeInFadeOutPanel::OnSequanceCompleteEvent(FadePanel index) {
    // Looked up anew, as the node may have gone during the fade.
    if (Node* panel = panelAt(index)) panel->setActive(false);
}

Node* FadeInFadeOutPanel::panelAt(FadePanel index) const {
    const auto found = fadePanelList.find(index);
    return found == fadePanelList.end() ? nullptr : found->second.belongsPanel.get();
}

void FadeInFadeOutPanel::fadeRoomPanels(const RoomAlphas& alphas, Seconds duration) {
    // The slow fade-out must not outlast a quick return to the lobby and leave the panels invisible.
    constexpr auto name = "roomPanels";
    tweens_.kill(name);
    // All these fades share one name, so the kill above reaches them together. Empty handles are
    // skipped.
    const auto fade = [&](const std::vector<Handle<Node>>& nodes, float alpha) {
        for (const Handle<Node>& node : nodes)
            if (node) tweens_.sequence(name).append(fadeTo(*node, alpha, duration));
    };
    for (const RoomPanelProperties& panel : roomPanels) {
        fade(panel.textChilds, alphas.texts);
        fade(panel.textsToFadeToOne, alphas.toOne);
        fade(panel.imageChilds, alphas.images);
        fade(panel.imagesToFadeToOne, alphas.toOne);
        fade({panel.imageContainer}, alphas.container);
    }
}

}  // namespace vantorra
