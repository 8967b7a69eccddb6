#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/TextureCache.h"

namespace vantorra {

class Engine;

/// Draws an engine's frames with an SDL renderer. The software renderer keeps its pixels from frame to frame, so
/// there only the part that changed is painted.
class Painter {
public:
    Painter(SDL_Renderer& renderer, std::string dataFolder, const Fonts& fonts);

    /// Art that is not ready by `deadline` is left out or stood in for, and the engine is asked for another frame.
    /// Without a deadline the frame is complete. Returns the part of the screen that was painted.
    SDL_Rect paint(Engine& engine, Deadline deadline);
    /// The screen no longer holds the last frame.
    void forgetScreen() { onScreen_.clear(); }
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
    void paintFlat(const DrawItem& item, Color color);
    void paintTexture(const DrawItem& item, const Texture& texture);

    SDL_Renderer& renderer_;
    bool keepsPixels_;
    TextureCache textures_;
    DrawList list_;
    std::vector<Stroke> onScreen_;
};

}  // namespace vantorra
