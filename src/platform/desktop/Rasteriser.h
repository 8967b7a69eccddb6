#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "platform/desktop/Bitmap.h"
#include "platform/engine/DrawList.h"

namespace vantorra {

class Fonts;

/// The size at which an item is turned into pixels.
struct RasterSize {
    int width = 0;
    int height = 0;
    float scale = 1;  ///< Pixels to a unit.
};

/// Turns draw items into bitmaps: boxes and text at once, files and pictures on its own thread.
class Rasteriser {
public:
    /// Every bitmap has this many transparent pixels around it, without which a rotated edge is jagged.
    static constexpr int border = 2;

    Rasteriser(std::string dataFolder, const Fonts& fonts);

    /// The future throws `std::runtime_error` for a missing asset.
    std::future<Bitmap> start(const DrawItem& item, RasterSize size);

private:
    std::future<Bitmap> startSprite(const Sprite& sprite, RasterSize size);
    void work(const std::stop_token& stop);

    std::string dataFolder_;
    const Fonts& fonts_;
    std::mutex mutex_;
    std::condition_variable_any hasWork_;
    std::deque<std::packaged_task<Bitmap()>> jobs_;
    std::jthread worker_;
};

}  // namespace vantorra
