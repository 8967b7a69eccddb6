/*
 * Sends analytics events and uploads deal records as JSON, handing each to the cloud client and
 * returning nothing to the caller. Failures end in the log: a failed event as information, a
 * failed upload as an error.
 */
#include "account/FireBaseManager.h"

#include "platform/device/Log.h"
#include "platform/services/ClientConfig.h"
#include "platform/services/CloudClient.h"
#include "wire/Http.h"

namespace vantorra {
namespace {

/// One "?" for each character outside ASCII.
std::string toAscii(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Skipping them gives
        // one mark per character: "é" is C3 A9, where C3 becomes "?" and A9 adds nothing.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

}  // namespace

void FireBaseManager::setFirebaseCustomEvent(const std::string& event_name) {
    log_.info("Firebase error event -> {}", event_name);
    cloud_.logEvent(event_name, {lifetime_, {}, [this](const ServiceError&) { log_.info("Firebase not init."); }});
}

void FireBaseManager::UploadJson(std::string_view directory, std::string_view roomName, std::string_view json) {
    // Another player chose the room's name.
    const std::string reference = fmt::format("{}/vantorra_online_game_data/{}/{}.json", config_.storageBucket,
                                              directory, wire::escapeUrl(roomName));
    cloud_.upload(reference, toAscii(json), {lifetime_, {}, [this](const ServiceError& error) {
                                                 log_.error("Error uploading:{}", error.message);
                                             }});
}

}  // namespace vantorra
