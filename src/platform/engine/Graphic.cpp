/*
 * Passes boxes and images to the draw list as commands that point to the node's own style and
 * picture, and swaps what an image shows.
 */
#include "platform/engine/Graphic.h"

#include "platform/engine/DrawList.h"

namespace vantorra {

void Box::draw(DrawList& list, const DrawState& state) const {
    list.add({state, &style_, fillAmount(), fillMode()}, color());
}

Image::Image(NodeSetup setup, std::string asset, const ImageStyle& style)
    : Shape(std::move(setup), style.color), asset_(std::move(asset)), style_(style) {}

void Image::setAsset(std::string asset) {
    // The same name still counts as a change while a picture is set, since the picture has to go.
    if (asset == asset_ && !picture_) return;
    asset_ = std::move(asset);
    picture_.reset();
    changed();
}

void Image::setPicture(std::string bytes) {
    // Hashed first, as the next line moves the bytes away.
    const auto hash = std::hash<std::string>{}(bytes);
    picture_ = std::make_shared<const Picture>(Picture{std::move(bytes), hash});
    changed();
}

void Image::draw(DrawList& list, const DrawState& state) const {
    if (asset_.empty() && !picture_) return;
    list.add({state, Sprite{asset_, &picture_, &style_}, fillAmount(), fillMode()}, color());
}

}  // namespace vantorra
