#pragma once

#include <string>
#include <vector>

namespace vantorra {
class Ui;
}

namespace vantorra::sim {

/// What a person would find wrong with the layout of the scene as it stands: texts cut off or into the round ends of
/// their pills, tap targets too small or on top of each other, things off the screen or its safe area, dialogs or
/// banners over the bars, banners over a seat's picture, and what the table hides from its player. Each finding names
/// the node, by its path, and what is wrong with it.
std::vector<std::string> checkLayout(const Ui& ui);

}  // namespace vantorra::sim
