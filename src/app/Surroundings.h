#pragma once

#include "platform/engine/Geometry.h"

namespace vantorra {

class Audio;
class Clock;
class Credentials;
class Http;
class Link;
class Log;
class PreferenceCipher;
class Preferences;
class Random;
class TextMetrics;
struct ClientConfig;
struct Device;

/// All of the outside that one client touches, lent by its host: the window's program or the simulator.
struct Surroundings {
    const ClientConfig& config;
    const Device& device;
    const Clock& clock;
    Random& random;
    const Log& log;
    Preferences& preferences;
    Credentials& credentials;

    Vec2 screenSize;
    const TextMetrics& textMetrics;
    Audio& audio;

    Link& roomLink;
    Link& chatLink;
    Http& http;

    /// Keyed already from the config's secrets, which are the same on every device, by a host that starts many
    /// clients and so derives the key once. Without one, the client derives it.
    const PreferenceCipher* preferenceCipher = nullptr;
};

}  // namespace vantorra
