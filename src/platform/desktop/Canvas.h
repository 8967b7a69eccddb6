#pragma once

#include <cstdint>

namespace vantorra {

/// Who paints the frames where there is no graphics card: SDL's software renderer, or our own compositor.
enum class SoftwarePainter { Sdl, Compositor };

/// 32-bit pixels in memory, blue byte first and the fourth byte unused, that frames are composited into: a window's
/// surface or a picture's.
struct Canvas {
    void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  ///< Bytes from the start of one row to the next.

    friend bool operator==(const Canvas&, const Canvas&) = default;
};

}  // namespace vantorra
