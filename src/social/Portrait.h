#pragma once

#include <string>

#include "account/ChangeSignal.h"
#include "account/ui/Avatar.h"

namespace vantorra {

class FacebookHelperClass;
class OwnPhoto;
struct PlayerProfile;

/// Where players' pictures come from.
struct PictureSources {
    FacebookHelperClass& others;
    OwnPhoto& own;
    const PlayerProfile& profile;
};

/// An avatar that fetches its player's photo. A photo that arrives after another player has been put in is dropped.
class Portrait : public Avatar {
public:
    Portrait(NodeSetup setup, const PictureSources& sources) : Avatar(std::move(setup)), sources_(sources) {}

    /// The own player's picture follows his photo switch, whatever `facebookId` says.
    void show(const std::string& playerId, const std::string& name, const std::string& facebookId);

private:
    void showOwn();

    PictureSources sources_;
    Subscription source_;
};

}  // namespace vantorra
