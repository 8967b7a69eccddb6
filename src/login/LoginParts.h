#pragma once

namespace vantorra {

class AccountDataScript;
class BackendClient;
class Clock;
class Credentials;
class Log;
class OwnPhoto;
class Preferences;
class Random;
class RoomClient;
class SignInClient;
struct Device;

/// What a login works with from the floors below.
struct LoginParts {
    AccountDataScript& account;
    OwnPhoto& photo;

    BackendClient& backend;
    SignInClient& signIn;
    RoomClient& rooms;

    const Device& device;
    Preferences& preferences;
    Credentials& credentials;
    const Clock& clock;
    Random& random;
    const Log& log;
};

}  // namespace vantorra
