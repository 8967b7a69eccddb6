#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Node.h"

namespace vantorra {

/// A node that draws something. Its colour is its own: unlike `tint`, it does not pass to the children.
class Graphic : public Node {
public:
    Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }

protected:
    Graphic(NodeSetup setup, Color color) : Node(std::move(setup)), color_(color) {}

private:
    Color color_;
};

/// How a shape that is only partly filled is cut: from the left, or round from twelve o'clock.
enum class FillMode { Horizontal, Clockwise, CounterClockwise };

/// An image or a box: a graphic of which a share can be shown, as in bars and timer rings.
class Shape : public Graphic {
public:
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { change(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }
    FillMode fillMode() const { return fillMode_; }
    void setFillMode(FillMode mode) { change(fillMode_, mode); }

protected:
    using Graphic::Graphic;

private:
    float fillAmount_ = 1;
    FillMode fillMode_ = FillMode::Horizontal;
};

struct BoxStyle {
    Color fill = noColor;
    std::optional<Color> fillBottom;  ///< Makes the fill a vertical gradient.
    float radius = 0;                 ///< Capped at half the shorter side: `fullyRound` gives a pill or a disc.
    Color border = noColor;
    float borderWidth = 0;  ///< Drawn inside the edge, over the fill.
    float blur = 0;         ///< Softens the edge over this many units inwards, for shadows and glows.

    friend bool operator==(const BoxStyle&, const BoxStyle&) = default;
};

inline constexpr float fullyRound = 10000;

/// A smooth-edged rounded box. `color` multiplies the style's colours.
class Box : public Shape {
public:
    Box(NodeSetup setup, const BoxStyle& style) : Shape(std::move(setup), Color{}), style_(style) {}

    const BoxStyle& style() const { return style_; }
    void setStyle(const BoxStyle& style) { change(style_, style); }

private:
    void draw(DrawList& list, const DrawState& state) const override;

    BoxStyle style_;
};

enum class ImageFit { Stretch, Contain, Cover };

struct ImageStyle {
    Color color;
    ImageFit fit = ImageFit::Stretch;
    float slice = 0;       ///< Nine-slice: this many units along each edge of the asset keep their size.
    bool isRound = false;  ///< Masked by the circle that fits the box.
};

/// The bytes of a downloaded PNG or JPEG file.
struct Picture {
    std::string bytes;
    std::uint64_t hash = 0;
};

/// Draws assets/<asset>.svg in its box; an empty name draws nothing.
class Image : public Shape {
public:
    Image(NodeSetup setup, std::string asset, const ImageStyle& style = {});

    const std::string& asset() const { return asset_; }
    /// Also drops the picture.
    void setAsset(std::string asset);
    /// Shows a downloaded picture, covering the box. The asset stays on show if the bytes are no picture.
    void setPicture(std::string bytes);
    bool hasPicture() const { return picture_ != nullptr; }

private:
    void draw(DrawList& list, const DrawState& state) const override;

    std::string asset_;
    std::shared_ptr<const Picture> picture_;
    ImageStyle style_;
};

}  // namespace vantorra
