#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/ui/FadeInFadeOutPanel.h"
#include "account/ui/SoundPlayer.h"
#include "platform/engine/Node.h"

namespace vantorra {

class Dialog;
class LocalizationManager;

/// Marks the bars of a screen, which dialogs and banners leave clear.
inline constexpr std::string_view barTag = "Bar";

/// Where banners come in: under the lobby's top bar, or from the bottom, over the lower edge of the table's hand,
/// while the table's top seat sits right under its bar.
enum class BannerEdge { Top, Bottom };

/// From back to front, over the felt.
enum class Layer {
    Screens,   ///< Login, lobby and table.
    Dialogs,   ///< The one opened last is in front.
    Banners,   ///< Notices that come and go by themselves.
    Overlays,  ///< What blocks everything while the player has to wait.
    Alerts,    ///< Dialogs that must be reachable even then.
};

/// What every panel is built on: the layers of the scene, the texts and the sounds.
class Ui {
public:
    /// `isGameSound` is the player's sound switch; like the others, it must outlive this.
    Ui(Engine& engine, LocalizationManager& texts, Audio& audio, const bool& isGameSound);

    Engine& engine;
    LocalizationManager& texts;
    SoundPlayer sound;
    FadeInFadeOutPanel fades;
    /// Where a banner comes to rest; one that is in already leaves by the edge it came in at.
    BannerEdge bannerEdge = BannerEdge::Top;

    /// As large as the canvas.
    Node& layer(Layer layer) const { return *layers_[static_cast<std::size_t>(layer)]; }

    /// Builds `T(NodeSetup, Ui&, args...)` over the whole of a layer.
    template <class T, class... Args>
    T& add(Layer to, std::string name, Args&&... args) {
        return layer(to).add<T>(std::move(name), fillParent(), *this, std::forward<Args>(args)...);
    }

    /// The open dialog that is furthest in front, if any.
    Dialog* topDialog() const;
    /// Hides every open dialog behind the one in front; one that is sliding away no longer hides those behind it.
    void showTopDialogAlone();
    /// Takes every sliding panel of the dialogs' layer away at once.
    void CloseAllPanels();
    /// At least twice as high as wide.
    bool isTallScreen() const;
    /// The canvas, less a tall phone's notch and home bar: what is read or tapped stays inside it.
    Rect safeArea() const;
    /// The safe area between the lobby's top bar and its bottom bar, where dialogs and banners stand.
    Rect contentArea() const;

    std::string text(std::string_view key) const;
    /// With the thousands separators of the current language: "5,000".
    std::string number(long long value) const;
    /// "12,4K".
    std::string compactCoins(int coins) const;

    /// Runs `write` after every change of language, for as long as `owner` lives. Labels do this by themselves.
    void onLanguageChanged(Node& owner, std::function<void()> write);
    /// Writes every text on screen again.
    void relabel();

private:
    struct Writer {
        Handle<Node> owner;
        std::function<void()> write;
    };

    std::array<Node*, static_cast<std::size_t>(Layer::Alerts) + 1> layers_{};
    std::vector<Writer> writers_;
};

}  // namespace vantorra
