/*
 * Layers a figure and a round photo over a coloured disc. Choosing a player or a bot recolours the
 * disc and empties the photo, so a picture must be set after that choice.
 */
#include "account/ui/Avatar.h"

#include <numeric>

#include "account/ui/Theme.h"

namespace vantorra {
namespace {

Image& addFigureAndPhoto(Node& disc) {
    disc.add<Image>("Figure", fillParent(), "pictures/avatar", ImageStyle{.color = theme::white.withAlpha(0.88f)});
    return disc.add<Image>("Photo", fillParent(), "", ImageStyle{.isRound = true});
}

}  // namespace

Avatar::Avatar(NodeSetup setup)
    : Box(std::move(setup), {.fill = theme::white, .radius = fullyRound}), photo_(addFigureAndPhoto(*this)) {
    showPlayer("");
}

void Avatar::showPlayer(std::string_view name) {
    // Bytes are added unsigned, so accented letters cannot count negatively. "Ab" gives 65 + 98 =
    // 163.
    const std::size_t sum = std::accumulate(name.begin(), name.end(), std::size_t{0},
                                            [](std::size_t total, unsigned char byte) { return total + byte; });
    setColor(theme::avatars[sum % std::size(theme::avatars)]);
    clearPicture();
}

void Avatar::showBot() {
    setColor(theme::botAvatar);
    clearPicture();
}

}  // namespace vantorra
