#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Graphic.h"

namespace vantorra {

/// A player's round picture: a figure on a coloured disc, or his photo.
class Avatar : public Box {
public:
    explicit Avatar(NodeSetup setup);

    /// The figure, in a colour that the name decides, so that a player looks the same everywhere. Drops the photo.
    void showPlayer(std::string_view name);
    /// The figure in grey. Drops the photo.
    void showBot();
    /// A downloaded PNG or JPEG. The figure stays if the bytes are no picture.
    void setPicture(std::string bytes) { photo_.setPicture(std::move(bytes)); }
    void clearPicture() { photo_.setAsset(""); }
    bool hasPicture() const { return photo_.hasPicture(); }

private:
    Image& photo_;
};

}  // namespace vantorra
