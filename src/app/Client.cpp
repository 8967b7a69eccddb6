/*
 * Assembles the whole game and drives it frame by frame. The parts are built from the platform
 * upwards, each taking references to those it uses, then the hooks are connected and the login is
 * started. From then on `update` passes on the elapsed time: the rooms first, then web answers and
 * push, and the engine last.
 */
#include "app/Client.h"

#include "account/PreferenceCipher.h"
#include "app/Hooks.h"
#include "platform/device/Device.h"
#include "platform/device/Http.h"
#include "platform/services/ClientConfig.h"

namespace vantorra {

// Members are built in the order of their declaration in the class, whatever the order of this
// list, so a part may use only those declared above it. They are destroyed in reverse, which keeps
// those references valid to the end. The preferences are read with the cipher from the
// surroundings if there is one, otherwise with one made from the configuration.
Client::Client(const Surroundings& surroundings)
    : outside(surroundings),
      engine(outside.screenSize, outside.textMetrics),
      rooms(outside.roomLink, outside.log),
      chat(outside.chatLink, outside.log),
      backend(outside.http, outside.config),
      cloud(outside.http, outside.config, backend),
      push(outside.http, outside.config, outside.device.uniqueId),
      signIn(outside.http, outside.config),
      account(backend, rooms, outside.preferences,
              outside.preferenceCipher
                  ? *outside.preferenceCipher
                  : PreferenceCipher(outside.config.PasswordHash, outside.config.SaltKey, outside.config.VIKey),
              outside.clock, outside.log),
      firebase(cloud, outside.config, outside.log),
      pictures(signIn, cloud, outside.log),
      photo(account, pictures, outside.preferences),
      texts(outside.preferences, outside.device.systemLanguage),
      ui(engine, texts, outside.audio, account.settings.isGameSound()),
      tableScreen(ui, account.settings, pictures, photo),
      table({engine, outside.random, outside.log, rooms, account, firebase, tableScreen}),
      lobby(ui, outside.clock, outside.random, rooms, account, photo, firebase, table, tableScreen),
      roomCreator(ui, outside.log, rooms, account, lobby.matchmaker, lobby.notices),
      tournament(ui, rooms),
      wheel(ui, outside.random, account),
      settings(ui, account),
      rateBox(ui, outside.preferences, outside.clock, account.rememberedRoom),
      chatManager(engine, chat, backend, rooms, account, outside.device, outside.log),
      friends({ui, backend, rooms, account, firebase, pictures, photo, outside.preferences, outside.clock,
               outside.config, outside.log},
              chatManager, table, lobby),
      quickChat(rooms, table, tableScreen),
      gifts(rooms, account, table, tableScreen, outside.log),
      store(ui, outside.config.sandboxPrices, outside.device.systemLanguage, outside.preferences, outside.clock,
            outside.random),
      admost(ui, outside.log),
      admob(ui, outside.log),
      commerce({ui, account, firebase, lobby.screen, store, admost, admob, cloud, outside.config, outside.device,
                outside.clock, outside.preferences, outside.log}),
      reports(ui, account.profile, backend, tableScreen.seats()),
      notifications(ui, outside.clock, outside.preferences, account.settings),
      reminders(notifications, outside.clock, texts, account.settings),
      loginScreen(ui, outside.device.platform),
      signInDialog(ui, signIn),
      loginNotices(ui, outside.device, outside.config),
      login({account, photo, backend, signIn, rooms, outside.device, outside.preferences, outside.credentials,
             outside.clock, outside.random, outside.log},
            loginScreen, signInDialog, loginNotices),
      backKey(ui, outside.log, table, tableScreen) {
    // Needs every member built, and comes before `start` so that whatever the login sets off finds
    // its hooks in place.
    connectHooks(*this);
    start();
}

void Client::start() {
    // Goes first, ahead of the steps that may put texts on screen.
    texts.ActivateLanguage();
    login.Start();
    rateBox.ShowRateBox();
    commerce.start();
}

void Client::update(Seconds elapsed) {
    // Stands before the pause check, so the room connection is served even while the engine is
    // paused.
    rooms.update(toTicks(elapsed));
    // Time spent paused is not made up later: push and engine get only the elapsed time of frames
    // that pass this line.
    if (engine.isPaused()) return;
    // Answers are handed out before the engine advances, so what they change already counts in
    // this frame.
    outside.http.poll();
    push.update(elapsed);
    engine.update(elapsed);
}

}  // namespace vantorra
