#pragma once

#include <cstdint>

#include "platform/desktop/Canvas.h"
#include "platform/desktop/ImageCache.h"
#include "platform/desktop/PixmanImage.h"
#include "platform/desktop/Placement.h"
#include "platform/desktop/RowWorkers.h"
#include "platform/engine/Color.h"

struct pixman_box32;

namespace vantorra {

/// A premultiplied image to composite.
struct Layer {
    pixman_image& image;
    std::uint64_t id;  ///< Stands for its pixels; 0 for pixels made for one frame alone.
    bool isOpaque;     ///< Within the texture's border.
    const PlainPart* plainMiddle = nullptr;
};

/// Paints frames into a canvas on the CPU, with premultiplied pixels: opaque fills and copies without blending, a
/// fade in the same pass as the copy, the plain middle of a box as a fill, and turned or stretched images sampled only
/// where they land. A tinted image, and a turned one that keeps its angle and scale (a few new ones a frame), are made
/// once and kept for as long as they are used.
class Compositor {
public:
    /// Threads beside the frame's own that share the painting of a large turned picture.
    static constexpr unsigned helpers = 2;

    /// The canvas of the frames that follow. False if it is the one already in use.
    bool useCanvas(const Canvas& canvas);

    /// Makes `area` opaque black.
    void clear(const SDL_Rect& area);
    /// `clip` bounds what is painted, here and below.
    void fill(const SDL_Rect& rect, Color color, const SDL_Rect& clip);
    /// `tint` multiplies each channel of the layer, its alpha too.
    void draw(Layer layer, const Placement& placement, Color tint, const SDL_Rect& clip);
    /// Lets go of what this frame did not use, if more than a few screens' worth is kept.
    void endFrame();

private:
    /// The layer's part `source`, tinted.
    PixmanImage tinted(Layer layer, const SDL_Rect& source, Color tint);
    /// Whether the layer, turned, came from the cache.
    bool drawTurned(std::uint64_t id, pixman_image& source, const Placement& placement, pixman_image* mask,
                    const pixman_box32& box);

    Canvas canvas_;
    PixmanImage target_;
    ImageCache derived_;
    int madeThisFrame_ = 0;  ///< Turned pictures newly kept.
    RowWorkers workers_{helpers};
};

}  // namespace vantorra
