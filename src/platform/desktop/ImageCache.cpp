/*
 * Stores derived images by key, with their total bytes and the frame each was last used in.
 * `endFrame` must close every frame: it evicts, then advances the frame number and the sets
 * `isSteady` reads.
 */
#include "platform/desktop/ImageCache.h"

#include <algorithm>

#include <pixman.h>

namespace vantorra {

const Derived* ImageCache::find(std::uint64_t key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return nullptr;
    entry->second.lastFrame = frame_;
    return &entry->second.derived;
}

bool ImageCache::isSteady(std::uint64_t key) {
    askedThisFrame_.insert(key);
    return askedLastFrame_.contains(key) && askedFrameBefore_.contains(key);
}

// Only what `find` did not find is added.
const Derived& ImageCache::add(std::uint64_t key, Derived image) {
    pixman_image* pixels = image.image.get();
    const auto bytes = static_cast<std::size_t>(pixman_image_get_stride(pixels)) * pixman_image_get_height(pixels);
    bytes_ += bytes;
    return entries_.insert_or_assign(key, Entry{std::move(image), bytes, frame_}).first->second.derived;
}

void ImageCache::endFrame(std::size_t budget) {
    while (bytes_ > budget) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // If even the oldest was used this frame, all were, and the total may stay over budget.
        if (oldest->second.lastFrame == frame_) break;
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
    ++frame_;
    // Each set moves back one frame, so a key asked for in frames 7, 8 and 9 is first steady in 9.
    std::swap(askedFrameBefore_, askedLastFrame_);
    std::swap(askedLastFrame_, askedThisFrame_);
    askedThisFrame_.clear();
}

}  // namespace vantorra
