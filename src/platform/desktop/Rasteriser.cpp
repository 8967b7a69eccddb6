#include "platform/desktop/Rasteriser.h"

#include <SDL_thread.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/desktop/Fonts.h"
#include "platform/desktop/ImageFiles.h"

namespace vantorra {
namespace {

/// Art is made ahead of its frame or waited for only briefly, while a frame's own thread and the display server that
/// takes its pixels are waited for whole: on busy cores the art threads give way to them.
constexpr int artNiceness = 10;

}  // namespace

Rasteriser::Lane::Lane() : worker_([this](const std::stop_token& stop) { work(stop); }) {}

std::future<Raster> Rasteriser::Lane::add(std::packaged_task<Raster()> job) {
    auto result = job.get_future();
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    hasWork_.notify_one();
    return result;
}

void Rasteriser::Lane::work(const std::stop_token& stop) {
    // Linux gives each thread a niceness of its own, named by the thread's id. Failing, the thread keeps the game's.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), artNiceness);
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        if (!hasWork_.wait(lock, stop, [this] { return !jobs_.empty(); })) break;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
    }
    // SDL frees its per-thread error text only for threads that it started itself.
    SDL_TLSCleanup();
}

Rasteriser::Rasteriser(std::string dataFolder, const Fonts& fonts, bool forCompositor)
    : dataFolder_(std::move(dataFolder)), fonts_(fonts), forCompositor_(forCompositor) {}

Raster Rasteriser::finished(const Bitmap& bitmap) const {
    Raster raster{.bitmap = withBorder(bitmap, border)};
    if (forCompositor_) {
        raster.premultiplied = premultiplied(raster.bitmap);
        raster.isOpaque = isOpaqueWithin(raster.bitmap, border);
        raster.plainMiddle = plainMiddleOf(raster.bitmap);
    }
    return raster;
}

std::future<Raster> Rasteriser::start(const DrawItem& item, RasterSize size) {
    if (const auto* sprite = std::get_if<Sprite>(&item.content)) return startSprite(*sprite, size);
    if (const auto* line = std::get_if<Glyphs>(&item.content)) {
        const Font font{line->font.size * size.scale, line->font.weight, line->font.letterSpacing * size.scale};
        return lines_.add(std::packaged_task<Raster()>(
            [this, text = std::string(line->text), font] { return finished(fonts_.render(text, font)); }));
    }
    return lines_.add(std::packaged_task<Raster()>([this, style = *std::get<const BoxStyle*>(item.content), size] {
        return finished(paintBox(style, size.width, size.height, size.scale));
    }));
}

std::future<Raster> Rasteriser::startSprite(const Sprite& sprite, RasterSize size) {
    const std::string file = sprite.asset.empty() ? "" : dataFolder_ + "/assets/" + std::string(sprite.asset) + ".svg";
    return files_.add(
        std::packaged_task<Raster()>([this, file, size, picture = *sprite.picture, style = *sprite.style] {
            auto bitmap = picture ? decodePicture(picture->bytes, size.width, size.height) : std::nullopt;
            if (!bitmap && file.empty()) bitmap.emplace(size.width, size.height);
            if (!bitmap) bitmap = rasteriseSvg(file, style, size.width, size.height, size.scale);
            if (style.isRound) maskToCircle(*bitmap);
            return finished(*bitmap);
        }));
}

}  // namespace vantorra
