#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/desktop/PixmanImage.h"
#include "platform/desktop/Rasteriser.h"
#include "platform/desktop/Sdl.h"

namespace vantorra {

using Deadline = std::optional<std::chrono::steady_clock::time_point>;

/// One thing at one size.
struct Texture {
    std::uint64_t id = 0;
    RasterSize size;
    std::future<Raster> pending;
    SdlPtr<SDL_Texture> image;  ///< For an SDL renderer; null while pending.
    PixmanImage premultiplied;  ///< For the compositor; null while pending.
    Vec2 imageSize;             ///< Without the border. Differs from `size` for text, which has margins.
    bool isOpaque = false;      ///< Within the border.
    std::optional<PlainPart> plainMiddle;
    bool keepsPixels = false;  ///< For a radial fill, which masks them afresh on each frame.
    Bitmap pixels;
    std::uint64_t lastFrame = 0;

    bool isReady() const { return image || premultiplied; }
};

SdlPtr<SDL_Texture> upload(SDL_Renderer& renderer, const Bitmap& bitmap);

/// Keeps what was drawn lately, at the sizes it was drawn. While something grows or shrinks, a texture of a size
/// near enough stands in; the sharp one is made once it has kept its size for two frames.
class TextureCache {
public:
    /// Textures are made for `renderer`, or without one for the compositor.
    TextureCache(SDL_Renderer* renderer, std::string dataFolder, const Fonts& fonts);

    /// Starts making the item's texture if need be. With `mustBeSharp` nothing may stand in.
    void request(const DrawItem& item, bool mustBeSharp);
    /// Starts making the item's sharp texture ahead of its showing, if the textures kept stay within `budget` bytes.
    void requestAhead(const DrawItem& item, std::size_t budget);
    /// The best texture for a requested item that is ready by `deadline`, or that is ready now if the frame before
    /// waited for it in vain; null if none is.
    const Texture* get(const DrawItem& item, Deadline deadline);
    /// Drops what has gone unused longest, down to `budget` bytes. False if this frame had to do with less than the
    /// sharp texture of any item.
    bool endFrame(std::size_t budget);
    /// How many textures have been started so far.
    std::uint64_t startedCount() const { return started_; }

private:
    Texture* exactly(std::uint64_t content, RasterSize size);
    Texture* nearest(std::uint64_t content, RasterSize size);
    bool hasStandIn(std::uint64_t content, RasterSize size) const;
    void finish(Texture& texture);
    void start(const DrawItem& item, std::uint64_t content, RasterSize size);

    SDL_Renderer* renderer_;
    Rasteriser rasteriser_;
    std::unordered_multimap<std::uint64_t, Texture> textures_;  ///< By the hash of what they show.
    std::unordered_set<std::uint64_t> missedLastFrame_;
    std::unordered_set<std::uint64_t> missedThisFrame_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t started_ = 0;
};

}  // namespace vantorra
