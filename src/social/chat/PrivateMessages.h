#pragma once

#include <string>
#include <string_view>

#include "account/Numbers.h"
#include "social/Fields.h"

// What players tell each other outside a table. The first field of a message names its kind.
namespace vantorra {

/// Then the device's id. Sent to one's own account.
inline constexpr std::string_view DEVICE_ID = "DEVICE_ID";
/// Then room name, name, version and game type; a push has four texts in place of the game type.
inline constexpr std::string_view CHAT_INVITATION = "GameInvitation";
inline constexpr std::string_view CHAT_REJECT = "GameReject";
inline constexpr std::string_view CHAT_REJECT_BUSY = "GameRejectBusy";
/// Then name and backend id.
inline constexpr std::string_view FRIEND_REQUEST = "FriendRequest";
/// Then backend id and name.
inline constexpr std::string_view FRIEND_REQUEST_ACCEPT = "FriendRequestAccept";
/// Then name.
inline constexpr std::string_view FRIEND_REQUEST_REJECT = "FriendRequestReject";
/// Then name and version.
inline constexpr std::string_view GIFT_CHIP = "GIFTCHIP";

/// Who a message is from.
struct ChatSender {
    std::string id;    ///< As the service vouches for it, never as the message gives it.
    std::string name;  ///< As he gives it.
};

struct Invitation {
    ChatSender inviter;
    std::string friendRoomName;
    int version = 0;
};

/// From the fields of a chat invitation or of a push, which agree in their first four.
inline Invitation readInvitation(const std::string& senderId, const Fields& fields) {
    return {{senderId, fields.at(2)}, fields.at(1), parseInt(fields.at(3)).value_or(0)};
}

}  // namespace vantorra
