#include "app/Hooks.h"

#include "app/Client.h"

namespace vantorra {
namespace {

void connectPlatform(Client& client) {
    client.engine.hooks.onPause = [&client](bool isPaused) { client.rooms.setPaused(isPaused); };
}

}  // namespace

void connectHooks(Client& client) {
    connectPlatform(client);
}

}  // namespace vantorra
