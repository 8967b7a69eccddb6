#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/desktop/PixmanImage.h"

namespace vantorra {

/// An image that the compositor made from a texture, and where it goes relative to the point it was made for.
struct Derived {
    PixmanImage image;
    int x = 0;
    int y = 0;
};

/// Keeps the images that the compositor derives from textures, tinted or turned, while they are used, within a
/// budget. What changes from frame to frame is not worth keeping: `isSteady` says whether an image was asked for in
/// each of the two frames before.
class ImageCache {
public:
    const Derived* find(std::uint64_t key);
    /// Notes that `key` is asked for in this frame.
    bool isSteady(std::uint64_t key);
    const Derived& add(std::uint64_t key, Derived image);
    /// Drops what has gone unused longest, down to `budget` bytes.
    void endFrame(std::size_t budget);

private:
    struct Entry {
        Derived derived;
        std::size_t bytes;
        std::uint64_t lastFrame;
    };

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_set<std::uint64_t> askedFrameBefore_;
    std::unordered_set<std::uint64_t> askedLastFrame_;
    std::unordered_set<std::uint64_t> askedThisFrame_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace vantorra
