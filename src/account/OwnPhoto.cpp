/*
 * Keeps the photo state in one stored preference and brings the profile's flag and the listeners
 * of `changed` into line with it. Both switches pass through `choose`, which ignores them without
 * a Facebook login or under a ban; `choose` and `restore` end in `apply`, which does the storing.
 * The picture's bytes arrive separately, through a callback.
 */
#include "account/OwnPhoto.h"

#include "account/AccountDataScript.h"
#include "account/FacebookHelperClass.h"
#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

// Numbers other than 1 and 2, such as 7, become Shown, so callers need not handle a value outside
// the enum.
PhotoState toState(int number) {
    const auto state = static_cast<PhotoState>(number);
    return state == PhotoState::Banned || state == PhotoState::Hidden ? state : PhotoState::Shown;
}

}  // namespace

PhotoState OwnPhoto::state() const {
    return toState(preferences_.getInt(recordKey));
}

std::string OwnPhoto::picture() const {
    return account_.profile.isFacebookLogin() && state() == PhotoState::Shown ? facebookImageHolder_ : "";
}

bool OwnPhoto::canSwitch() const {
    return account_.profile.isFacebookLogin() && state() != PhotoState::Banned;
}

void OwnPhoto::HideMyFacebookPhoto() {
    choose(PhotoState::Hidden);
}

void OwnPhoto::OpenMyFacebookPhoto() {
    choose(PhotoState::Shown);
}

void OwnPhoto::restore(std::optional<int> recordedState) {
    const PhotoState recorded = toState(recordedState.value_or(0));
    // With Hidden on the device, a recorded 0 leaves it Hidden, while a recorded 1 replaces it
    // with Banned.
    apply(recorded == PhotoState::Banned || !preferences_.hasKey(recordKey) ? recorded : state());
}

void OwnPhoto::LoadFacebookImgInLobby() {
    download_ = pictures_.GetFriendProfilePhoto(account_.profile.FBOOK_ID, [this](const std::string& picture) {
        facebookImageHolder_ = picture;
        changed.notify();
    });
}

void OwnPhoto::forget() {
    preferences_.deleteKey(recordKey);
    facebookImageHolder_.clear();
    download_.reset();
}

void OwnPhoto::choose(PhotoState choice) {
    if (!canSwitch()) return;
    apply(choice);
    account_.UpdatePhotonCustomProperties();
}

void OwnPhoto::apply(PhotoState state) {
    preferences_.setInt(recordKey, static_cast<int>(state));
    account_.profile.IS_FBOOK_PHOTO_BAN = state != PhotoState::Shown;
    changed.notify();
}

}  // namespace vantorra
