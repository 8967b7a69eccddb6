#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/TextMetrics.h"

namespace vantorra {

struct Bitmap;

/// The system's Inter, to measure and to draw. Give it to every `Engine` that will be drawn. One thread at a time may
/// measure, and one other draw: each has faces and measured widths of its own.
class Fonts final : public TextMetrics {
public:
    /// Throws `std::runtime_error` if Inter is not installed.
    Fonts();
    ~Fonts() override;

    float width(std::string_view line, const Font& font) const override;
    /// The line in white, centred on its capitals; `font` is in pixels.
    Bitmap render(std::string_view line, const Font& font) const;

private:
    class Measurer;
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace vantorra
