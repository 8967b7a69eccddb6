#pragma once

namespace vantorra {

class AccountDataScript;
class Engine;
class FireBaseManager;
class Log;
class Random;
class RoomClient;
class UIManagerIhaleliIhalesizEsli;

/// What a table is built on. Its pieces pick what they need out of this when they are made, and keep only that.
struct TableServices {
    Engine& engine;
    Random& random;
    const Log& log;
    RoomClient& rooms;
    AccountDataScript& account;
    FireBaseManager& firebase;
    UIManagerIhaleliIhalesizEsli& ui;
};

}  // namespace vantorra
