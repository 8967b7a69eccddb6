#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/Compositor.h"
#include "platform/desktop/TextureCache.h"
#include "platform/engine/Time.h"

namespace vantorra {

class Engine;

/// What painting a frame took.
struct PaintedFrame {
    SDL_Rect area{};    ///< The part of the screen that was painted.
    Seconds prepare{};  ///< The draw list, the art and the changed area.
    Seconds paint{};
};

/// Draws an engine's frames, with an SDL renderer or with the compositor. The software renderer and the compositor
/// keep their pixels from frame to frame, so there only the part that changed is painted.
class Painter {
public:
    Painter(SDL_Renderer& renderer, std::string dataFolder, const Fonts& fonts);
    /// Composites into the canvas last given to `useCanvas`.
    Painter(std::string dataFolder, const Fonts& fonts);

    /// Art that is not ready by `deadline` is left out or stood in for, and the engine is asked for another frame.
    /// Without a deadline the frame is complete.
    PaintedFrame paint(Engine& engine, Deadline deadline);
    /// Makes the art of the engine's next frame, waiting for it until `deadline`, so that the frame need not.
    void prepareArt(Engine& engine, Deadline deadline);
    /// Starts making, on the art threads, the texts and boxes of the engine's hidden parts, so that a panel's or a
    /// screen's first frame finds them made. Art in the making is never waited for here. Hidden parts come with new
    /// screens, which bring new art: while the frames since the last look have started none, it is not looked again.
    void prepareHidden(const Engine& engine);
    /// The screen no longer holds the last frame.
    void forgetScreen() { onScreen_.clear(); }
    /// A canvas other than the last one holds none of its pixels.
    void useCanvas(const Canvas& canvas);
    bool keepsPixels() const { return keepsPixels_; }

private:
    /// An item as it was painted.
    struct Stroke {
        std::uint64_t look;
        Rect bounds;
        const Texture* texture;  ///< Valid during its frame.
    };

    std::vector<Stroke> prepare(Deadline deadline);
    Rect changedArea(const std::vector<Stroke>& strokes, const Rect& screen) const;
    void paintFlat(const DrawItem& item, Color color, const SDL_Rect& clip);
    void paintTexture(const DrawItem& item, const Texture& texture, const SDL_Rect& clip);

    SDL_Renderer* renderer_;  ///< Null for the compositor.
    std::optional<Compositor> compositor_;
    bool keepsPixels_;
    TextureCache textures_;
    DrawList list_;
    DrawList hidden_;
    std::optional<std::uint64_t> startedAtLastLook_;
    std::vector<Stroke> onScreen_;
};

}  // namespace vantorra
