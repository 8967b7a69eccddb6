#pragma once

#include <string>
#include <utility>

#include "account/ui/Effects.h"

namespace vantorra {

/// A pack's picture in front of slowly turning rays.
class Treasure : public Node {
public:
    Treasure(NodeSetup setup, std::string asset) : Node(std::move(setup)) {
        add<HourGlass>("Rays", fillParent(), "pictures/rays", ImageStyle{.color = theme::gold.withAlpha(0.16f)});
        add<Image>("Picture", {.size = size() * 0.85f}, std::move(asset), ImageStyle{.fit = ImageFit::Contain});
    }
};

}  // namespace vantorra
