#pragma once

#include <string_view>

namespace vantorra {

enum class Weight { Regular, Medium, SemiBold, Bold, ExtraBold, Black };

struct Font {
    float size = 28;
    Weight weight = Weight::Regular;
    float letterSpacing = 0;  ///< Units added between characters.
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    /// The width of one line of UTF-8, in reference units.
    virtual float width(std::string_view line, const Font& font) const = 0;
};

/// Needs no font file, and is good to about a tenth: for clients that are never drawn.
class ApproximateTextMetrics final : public TextMetrics {
public:
    float width(std::string_view line, const Font& font) const override;
};

}  // namespace vantorra
