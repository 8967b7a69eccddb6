#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/Bitmap.h"

namespace vantorra {

/// Draws an SVG file at exactly that size; `scale` is the pixels to a unit, for the corners of a nine-slice.
/// Throws `std::runtime_error` if the file is missing or no SVG.
Bitmap rasteriseSvg(const std::string& file, const ImageStyle& style, int width, int height, float scale);

/// The middle of a PNG or JPEG picture, scaled to cover that size. The bytes come from strangers: any other format,
/// a damaged picture or a huge one gives nothing.
std::optional<Bitmap> decodePicture(std::string_view bytes, int width, int height);

}  // namespace vantorra
