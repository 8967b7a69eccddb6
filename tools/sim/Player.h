#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Credentials.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Geometry.h"
#include "sim/SimHttp.h"
#include "sim/SimLink.h"

namespace vantorra {
class Client;
class Node;
}  // namespace vantorra

namespace vantorra::sim {

class World;

struct PlayerOptions {
    Platform platform = Platform::Android;
    std::string language = "en";
    /// Empty for a device of his own; another player's `device.uniqueId` for a second device of that guest.
    std::string deviceId;
};

/// A person with a device on which the game runs. He reaches the game as people do: by what the screen shows, and by
/// taps, drags and keys that go through the hit test. Nodes are named by path, as in `Node::find`.
///
/// Whatever waits lets the whole world run meanwhile, and throws `Failure`, with what the screen shows, if it waits
/// in vain.
class Player {
public:
    static constexpr Seconds patience = 15s;

    Player(World& world, std::string name, PlayerOptions options);
    ~Player();

    const std::string& name() const { return name_; }
    World& world() const { return world_; }
    Client& client() const;

    // The game's process. The device (preferences, credentials) outlives it.
    void launch();
    void kill();
    void restart();
    bool isRunning() const { return client_ != nullptr; }
    void setPaused(bool isPaused);

    // Looking.
    /// Shown, not transparent, and at least partly on the screen.
    bool sees(std::string_view path) const;
    /// Whether a text that he sees contains `part`.
    bool seesText(std::string_view part) const;
    /// The node's text, or that of the first text inside it.
    std::string textOf(std::string_view path) const;
    void waitFor(std::string_view path, Seconds limit = patience);
    void waitForText(std::string_view part, Seconds limit = patience);
    void waitUntilGone(std::string_view path, Seconds limit = patience);
    /// The buttons in reach and the texts in sight.
    std::string describeScreen() const;

    // Touching.
    /// Whether a tap now would reach the node, and it is no disabled button.
    bool canTap(std::string_view path) const;
    /// Taps now if he can. No time passes.
    bool tryTap(std::string_view path);
    bool tryTap(const Node& node);
    /// Waits until he can tap the node, scrolling it into view if need be, taps, and lets one frame pass.
    void tap(std::string_view path, Seconds limit = patience);
    /// Taps the field, empties it and types.
    void type(std::string_view path, std::string_view text);
    /// Drags from a point of the node, over a few frames.
    void drag(std::string_view path, Vec2 by);
    void pressBack();

    // The device and its network, for tests to arrange and to read.
    Device device;
    Preferences preferences;
    /// From now on the preferences reach the device's disk only when the game flushes them, as when its writer falls
    /// behind: a kill loses every change made since the last flush.
    void lagDisk();
    MemoryCredentials credentials;
    SilentAudio audio;
    std::vector<std::string> openedUrls;
    /// Sees each line of the game's log.
    std::function<void(std::string_view line)> onLog;

    Route route;
    /// His device's own, from which both links come: the server limits what one address may hold, as on a network.
    std::string address() const { return name_ + ".example"; }
    SimLink roomLink;
    SimLink chatLink;
    SimHttp http;
    /// Going offline also breaks the connections that are open.
    void setOffline(bool isOffline);

private:
    friend class World;

    void pumpNetwork();
    void update(Seconds elapsed);
    Node* find(std::string_view path) const;
    /// What he can see or touch is shown, and so are all its ancestors: the rest of the scene is not searched.
    Node* findShown(std::string_view path) const;
    Vec2 waitToReach(std::string_view path, Seconds limit);
    void waitUntil(const std::function<bool()>& holds, Seconds limit, const std::string& what);

    Preferences::Flush diskWriter();

    World& world_;
    std::string name_;
    /// While the disk lags, what is on it.
    std::optional<Preferences::Entries> disk_;
    Random random_;
    Log log_;
    std::unique_ptr<Client> client_;
};

}  // namespace vantorra::sim
