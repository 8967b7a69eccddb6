#pragma once

#include <string>
#include <vector>

namespace vantorra {
class Engine;
}

namespace vantorra::sim {

/// What the table hides from its player: a panel or a balloon over a seat's plate, picture, badge or total, the trump,
/// a card of the trick, a notice or a banner, and a card that is played by tapping with less than the touch size of it
/// in the open. The player's own hand overlaps in its fan, and each of its cards shows its corner.
std::vector<std::string> checkTable(const Engine& engine);

}  // namespace vantorra::sim
