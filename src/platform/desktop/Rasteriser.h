#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "platform/desktop/Bitmap.h"
#include "platform/desktop/PixmanImage.h"
#include "platform/engine/DrawList.h"

namespace vantorra {

class Fonts;

/// The size at which an item is turned into pixels.
struct RasterSize {
    int width = 0;
    int height = 0;
    float scale = 1;  ///< Pixels to a unit.
};

/// An item's pixels, and for the compositor what it paints from: all that a new screen's art costs before it is
/// painted, made off the frame's thread.
struct Raster {
    Bitmap bitmap;
    PixmanImage premultiplied;
    bool isOpaque = false;  ///< Within the border.
    std::optional<PlainPart> plainMiddle;
};

/// Turns draw items into bitmaps off the frame's thread: files and pictures on one thread, and text and boxes, which
/// a new screen brings by the hundred and which are quick, on another, so that they never wait behind a file.
class Rasteriser {
public:
    /// Every bitmap has this many transparent pixels around it, without which a rotated edge is jagged.
    static constexpr int border = 2;

    /// With `forCompositor` each bitmap is also premultiplied and looked over for the compositor.
    Rasteriser(std::string dataFolder, const Fonts& fonts, bool forCompositor);

    /// The future throws `std::runtime_error` for a missing asset.
    std::future<Raster> start(const DrawItem& item, RasterSize size);

private:
    /// A thread and the jobs that wait for it, in order.
    class Lane {
    public:
        Lane();
        std::future<Raster> add(std::packaged_task<Raster()> job);

    private:
        void work(const std::stop_token& stop);

        std::mutex mutex_;
        std::condition_variable_any hasWork_;
        std::deque<std::packaged_task<Raster()>> jobs_;
        std::jthread worker_;
    };

    std::future<Raster> startSprite(const Sprite& sprite, RasterSize size);
    /// The bitmap in its border, and what the compositor needs of it.
    Raster finished(const Bitmap& bitmap) const;

    std::string dataFolder_;
    const Fonts& fonts_;
    bool forCompositor_;
    Lane files_;
    Lane lines_;
};

}  // namespace vantorra
