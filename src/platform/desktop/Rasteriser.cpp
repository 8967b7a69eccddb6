#include "platform/desktop/Rasteriser.h"

#include <SDL_thread.h>

#include "platform/desktop/Fonts.h"
#include "platform/desktop/ImageFiles.h"

namespace vantorra {

Rasteriser::Rasteriser(std::string dataFolder, const Fonts& fonts)
    : dataFolder_(std::move(dataFolder)), fonts_(fonts), worker_([this](const std::stop_token& stop) { work(stop); }) {}

std::future<Bitmap> Rasteriser::start(const DrawItem& item, RasterSize size) {
    if (const auto* sprite = std::get_if<Sprite>(&item.content)) return startSprite(*sprite, size);

    Bitmap bitmap;
    if (const auto* line = std::get_if<Glyphs>(&item.content))
        bitmap = fonts_.render(
            line->text, {line->font.size * size.scale, line->font.weight, line->font.letterSpacing * size.scale});
    else
        bitmap = paintBox(*std::get<const BoxStyle*>(item.content), size.width, size.height, size.scale);
    std::promise<Bitmap> done;
    done.set_value(withBorder(bitmap, border));
    return done.get_future();
}

std::future<Bitmap> Rasteriser::startSprite(const Sprite& sprite, RasterSize size) {
    const std::string file = sprite.asset.empty() ? "" : dataFolder_ + "/assets/" + std::string(sprite.asset) + ".svg";
    std::packaged_task<Bitmap()> job([file, size, picture = *sprite.picture, style = *sprite.style] {
        auto bitmap = picture ? decodePicture(picture->bytes, size.width, size.height) : std::nullopt;
        if (!bitmap && file.empty()) bitmap.emplace(size.width, size.height);
        if (!bitmap) bitmap = rasteriseSvg(file, style, size.width, size.height, size.scale);
        if (style.isRound) maskToCircle(*bitmap);
        return withBorder(*bitmap, border);
    });
    auto result = job.get_future();
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    hasWork_.notify_one();
    return result;
}

void Rasteriser::work(const std::stop_token& stop) {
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

}  // namespace vantorra
