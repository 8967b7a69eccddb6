/*
 * Shows a player's name first and his photo once there is one, holding a single subscription for
 * whichever source is in use.
 */
#include "social/Portrait.h"

#include "account/FacebookHelperClass.h"
#include "account/OwnPhoto.h"
#include "account/PlayerProfile.h"

namespace vantorra {

void Portrait::show(const std::string& playerId, const std::string& name, const std::string& facebookId) {
    if (playerId == sources_.profile.PLAYFAB_ID) {
        showOwn();
        source_ = sources_.own.changed.subscribe([this] { showOwn(); });
        return;
    }
    // Assigning `source_` replaces the subscription of the player shown before.
    showPlayer(name);
    source_ =
        sources_.others.GetFriendProfilePhoto(facebookId, [this](const std::string& photo) { setPicture(photo); });
}

void Portrait::showOwn() {
    showPlayer(sources_.profile.LABEL_DISPLAY_NAME);
    // Without a photo the avatar stays as `showPlayer` left it.
    if (std::string photo = sources_.own.picture(); !photo.empty()) setPicture(std::move(photo));
}

}  // namespace vantorra
