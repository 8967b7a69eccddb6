#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/TextMetrics.h"

namespace vantorra {

struct Bitmap;

/// The system's Inter, to measure and to draw. Give it to every `Engine` that will be drawn. Not for more than one
/// thread at a time.
class Fonts final : public TextMetrics {
public:
    /// Throws `std::runtime_error` if Inter is not installed.
    Fonts();
    ~Fonts() override;

    float width(std::string_view line, const Font& font) const override;
    /// The line in white, centred on its capitals; `font` is in pixels.
    Bitmap render(std::string_view line, const Font& font) const;

private:
    int measure(std::string_view line, const Font& font) const;

    struct Faces;
    std::unique_ptr<Faces> faces_;
    /// Widths at the measuring size, by the weight's letter and the line: laying a text out measures the same
    /// starts of it again at every size it tries, and a screen sets the same texts again when it is rebuilt.
    mutable std::unordered_map<std::string, int> measured_;
    mutable std::string key_;  ///< Kept, so that looking a line up needs no allocation.
    mutable std::size_t measuredBytes_ = 0;
};

}  // namespace vantorra
