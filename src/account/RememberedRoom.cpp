#include "account/RememberedRoom.h"

#include "platform/device/Clock.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"

namespace vantorra {
namespace {

constexpr std::string_view kRoomName = "LastPlayedRoomName";
constexpr std::string_view kStartTime = "LastPlayedRoomStartTime";
constexpr std::string_view kStake = "LastPlayedRoomStake";
constexpr std::chrono::minutes kRejoinWindow{30};

}  // namespace

std::optional<std::string> RememberedRoom::name() const {
    if (!preferences_.hasKey(kRoomName)) return std::nullopt;
    return preferences_.getString(kRoomName);
}

std::optional<int> RememberedRoom::stake() const {
    if (!preferences_.hasKey(kStake)) return std::nullopt;
    return preferences_.getInt(kStake);
}

void RememberedRoom::remember(std::string_view roomName, int stake) {
    preferences_.setInt(kStake, stake);
    preferences_.setString(kStartTime, formatTime(clock_.now()));
    preferences_.setString(kRoomName, roomName);
}

void RememberedRoom::pointAtMissingRoom(std::string_view playerId, Random& random) {
    preferences_.setString(kRoomName, std::string(playerId) + std::to_string(random.range(100'000, 999'999)));
}

void RememberedRoom::forget() {
    preferences_.deleteKey(kRoomName);
}

void RememberedRoom::checkTimeForReconnecting() {
    const auto start = parseTime(preferences_.getString(kStartTime));
    if (start && clock_.now() - *start > kRejoinWindow) forget();
}

}  // namespace vantorra
