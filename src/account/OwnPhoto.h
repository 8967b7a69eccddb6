#pragma once

#include <optional>
#include <string>

#include "account/ChangeSignal.h"

namespace vantorra {

class AccountDataScript;
class FacebookHelperClass;
class Preferences;

/// The numbers are stored, on the device and in the player record.
enum class PhotoState { Shown = 0, Banned = 1, Hidden = 2 };

/// The player's own Facebook picture, and whether he and the others get to see it.
class OwnPhoto {
public:
    /// Of the preference and of the player record's entry alike.
    static constexpr auto recordKey = "IS_FBOOK_PHOTO_BAN";

    OwnPhoto(AccountDataScript& account, FacebookHelperClass& pictures, Preferences& preferences)
        : account_(account), pictures_(pictures), preferences_(preferences) {}

    PhotoState state() const;
    /// The bytes of the picture's file; empty while the default icon is to be shown.
    std::string picture() const;
    /// Whether to offer the switch between the two calls below.
    bool canSwitch() const;
    void HideMyFacebookPhoto();
    void OpenMyFacebookPhoto();

    /// At a login: the device's choice wins over the record's, but never over a ban.
    void restore(std::optional<int> recordedState);
    void LoadFacebookImgInLobby();
    /// Another account has logged in on this device.
    void forget();

    /// The picture or its state has changed.
    ChangeSignal changed;

private:
    void choose(PhotoState choice);
    void apply(PhotoState state);

    AccountDataScript& account_;
    FacebookHelperClass& pictures_;
    Preferences& preferences_;
    std::string facebookImageHolder_;
    Subscription download_;
};

}  // namespace vantorra
