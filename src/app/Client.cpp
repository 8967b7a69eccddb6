#include "app/Client.h"

#include "app/Hooks.h"
#include "platform/device/Device.h"
#include "platform/device/Http.h"

namespace vantorra {

Client::Client(const Surroundings& surroundings)
    : outside(surroundings),
      engine(outside.screenSize, outside.textMetrics),
      rooms(outside.roomLink, outside.log),
      chat(outside.chatLink, outside.log),
      backend(outside.http, outside.config),
      cloud(outside.http, outside.config, backend),
      push(outside.http, outside.config, outside.device.uniqueId),
      signIn(outside.http, outside.config),
      texts(outside.preferences, outside.device.systemLanguage) {
    connectHooks(*this);
    start();
}

void Client::start() {
    texts.ActivateLanguage();
}

void Client::update(Seconds elapsed) {
    rooms.update(toTicks(elapsed));
    if (engine.isPaused()) return;
    outside.http.poll();
    push.update(elapsed);
    engine.update(elapsed);
}

}  // namespace vantorra
