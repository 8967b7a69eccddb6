/*
 * Plays the person and the device around one `Client`. `launch` builds the client on the state
 * that the player holds, and `kill` destroys it while that state remains. The world drives the
 * player by `pumpNetwork` and `update`; in return, whatever waits here runs the world until a
 * condition holds or the limit passes. Touches go from a path to a shown node, from there to a
 * point where a tap reaches it, and then into the client's input.
 */
#include "sim/Player.h"

#include <algorithm>

#include "app/Client.h"
#include "platform/device/Locale.h"
#include "platform/engine/InputField.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "sim/Screen.h"
#include "sim/World.h"

namespace vantorra::sim {
namespace {

constexpr int dragFrames = 6;

// Goes outwards from the node, so that nested lists are each moved. A list in motion is left to
// finish, and the caller's next try looks again.
void scrollIntoView(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* list = dynamic_cast<ScrollView*>(above); list && !list->isMoving()) list->reveal(node);
    }
}

}  // namespace

// Members are initialised in the order of their declaration, and that order decides which of the
// world's random draws each one gets: changing it changes what a seed replays. A given device id
// also saves one draw. `world_` and `name_` come after the links, so the initialisers before them
// use the parameter `world`, and the lambdas may call `address()` only once construction is over.
// Several lambdas hold `this`, so a player has to stay where he was built.
Player::Player(World& world, std::string name, PlayerOptions options)
    : device{.platform = options.platform,
             .uniqueId = options.deviceId.empty() ? fmt::format("{:016x}", world.random()) : options.deviceId,
             .systemLanguage = std::move(options.language),
             .openUrl = [this](const std::string& url) { openedUrls.push_back(url); }},
      route{world.clock, world.digest, Random(world.random())},
      roomLink(route, [this, &world] { return world.server().makeLink(address()); }),
      chatLink(route, [this, &world] { return world.server().makeLink(address()); }),
      http(route, world.server().makeHttp()),
      world_(world),
      name_(std::move(name)),
      random_(world.random()),
      log_([this](Log::Level, std::string_view line) {
          if (onLog) onLog(line);
          world_.trace(name_, line);
      }) {
    // Set only when tracing, which spares other runs a string for each message.
    if (world.isTracing()) {
        roomLink.onReceived = [this](const std::string& message) { world_.trace(name_, "<- " + message); };
    }
}

Player::~Player() = default;

// Looking and touching come through here, so a game that has quit shows up as a `Failure` and not
// as a null pointer.
Client& Player::client() const {
    if (!client_) throw Failure(name_ + "'s game is not running");
    return *client_;
}

void Player::launch() {
    // The new client is built before the assignment destroys an old one. A running game is
    // therefore killed first, as `restart` does, or two clients would share the links for a
    // moment.
    client_ = std::make_unique<Client>(Surroundings{.config = world_.config,
                                                    .device = device,
                                                    .clock = world_.clock,
                                                    .random = random_,
                                                    .log = log_,
                                                    .preferences = preferences,
                                                    .credentials = credentials,
                                                    .screenSize = world_.screenSize(),
                                                    .textMetrics = world_.textMetrics(),
                                                    .audio = audio,
                                                    .roomLink = roomLink,
                                                    .chatLink = chatLink,
                                                    .http = http,
                                                    .preferenceCipher = &world_.preferenceCipher()});
}

void Player::kill() {
    // The links go first: a killed process says no goodbyes.
    roomLink.close();
    chatLink.close();
    client_.reset();
    http.abandon();
    // Only after `lagDisk` is there a separate disk. If it holds A and the game has since set B
    // without a flush, the next launch finds A alone. Otherwise the preferences outlive the kill
    // unchanged.
    if (disk_) preferences = Preferences(*disk_, {}, diskWriter());
}

void Player::lagDisk() {
    disk_ = preferences.all();
    preferences = Preferences(*disk_, {}, diskWriter());
}

Preferences::Flush Player::diskWriter() {
    // Reads the member at the time of the flush, so it also serves the `Preferences` that have
    // just replaced the earlier ones.
    return [this] { disk_ = preferences.all(); };
}

void Player::restart() {
    kill();
    launch();
}

void Player::setPaused(bool isPaused) {
    client().engine.setPaused(isPaused);
}

void Player::setOffline(bool isOffline) {
    // The route goes down before the links are cut, so that an attempt to reconnect in answer to
    // the cut fails as well. Coming back online reopens nothing; that is up to the game.
    route.isOffline = isOffline;
    if (!isOffline) return;
    roomLink.cut();
    chatLink.cut();
}

void Player::pumpNetwork() {
    roomLink.pump();
    chatLink.pump();
    http.pump();
}

void Player::update(Seconds elapsed) {
    if (!client_) return;
    client_->update(elapsed);
    // The game only marks that it has quit. It is destroyed here, once its own update has
    // returned.
    if (client_->engine.hasQuit()) kill();
}

Node* Player::find(std::string_view path) const {
    return client().engine.root().find(path);
}

Node* Player::findShown(std::string_view path) const {
    return client().engine.root().findShown(path);
}

bool Player::sees(std::string_view path) const {
    const Node* node = findShown(path);
    return node && isInSight(*node);
}

bool Player::seesText(std::string_view part) const {
    return std::ranges::any_of(textsInSight(client().engine),
                               [part](const Text* text) { return text->text().find(part) != std::string::npos; });
}

std::string Player::textOf(std::string_view path) const {
    // Looks among hidden nodes too, unlike `seesText`. A field answers with its own content before
    // the texts inside it are considered, and of those only active ones count.
    if (const Node* node = find(path)) {
        if (const auto* field = dynamic_cast<const InputField*>(node)) return field->text();
        if (const auto* text = dynamic_cast<const Text*>(node)) return text->text();
        for (const Node* inner : node->descendants()) {
            if (const auto* text = dynamic_cast<const Text*>(inner); text && text->isActive()) return text->text();
        }
    }
    throw Failure(fmt::format("{} has no text {}\n{}", name_, path, describeScreen()));
}

std::string Player::describeScreen() const {
    // Does not go through `client()`, whose exception would take the place of the failure that
    // this description is written for.
    if (!client_) return "  the game is not running";
    std::string lines = "  buttons:";
    for (const Node* button : buttonsInReach(client_->engine)) lines += ' ' + button->path();
    lines += "\n  texts:";
    for (const Text* text : textsInSight(client_->engine)) lines += " [" + text->text() + ']';
    return lines;
}

void Player::waitUntil(const std::function<bool()>& holds, Seconds limit, const std::string& what) {
    if (!world_.runUntil(holds, limit)) {
        throw Failure(fmt::format("{} waited in vain {} (seed {})\n{}", name_, what, world_.seed(), describeScreen()));
    }
}

void Player::waitFor(std::string_view path, Seconds limit) {
    waitUntil([&] { return sees(path); }, limit, fmt::format("to see {}", path));
}

void Player::waitForText(std::string_view part, Seconds limit) {
    waitUntil([&] { return seesText(part); }, limit, fmt::format("to read \"{}\"", part));
}

void Player::waitUntilGone(std::string_view path, Seconds limit) {
    waitUntil([&] { return !sees(path); }, limit, fmt::format("for {} to go", path));
}

bool Player::canTap(std::string_view path) const {
    const Node* node = findShown(path);
    return node && tapPoint(*node);
}

bool Player::tryTap(std::string_view path) {
    const Node* node = findShown(path);
    return node && tryTap(*node);
}

bool Player::tryTap(const Node& node) {
    const auto point = tapPoint(node);
    if (point) client().engine.input().tap(*point);
    return point.has_value();
}

Vec2 Player::waitToReach(std::string_view path, Seconds limit) {
    std::optional<Vec2> point;
    // Looks the node up afresh each time, since the game may replace it while the world runs. A
    // node that is shown but out of reach is scrolled towards, and a later try finds its point.
    const auto isInReach = [&] {
        const Node* node = findShown(path);
        if (!node) return false;
        point = tapPoint(*node);
        if (!point) scrollIntoView(*node);
        return point.has_value();
    };
    waitUntil(isInReach, limit, fmt::format("to reach {}", path));
    // Set whenever this is reached, because `waitUntil` throws otherwise.
    return *point;
}

void Player::tap(std::string_view path, Seconds limit) {
    const Vec2 point = waitToReach(path, limit);
    client().engine.input().tap(point);
    world_.step();
}

void Player::type(std::string_view path, std::string_view text) {
    tap(path);
    Input& input = client().engine.input();
    // The caret may stand anywhere, so each round deletes on both sides of it. With "abcd" and the
    // caret after "a", the first round removes "a" and "b", the next two "c" and "d", and the last
    // does nothing. Characters are counted, not bytes.
    for (std::size_t left = countCharacters(textOf(path)); left > 0; --left) {
        input.pressKey(Key::Backspace);
        input.pressKey(Key::Delete);
    }
    input.typeText(text);
    world_.step();
}

void Player::drag(std::string_view path, Vec2 by) {
    const Vec2 from = waitToReach(path, patience);
    client().engine.input().pointerDown(from);
    // With `by` at -60 the pointer is moved to -10, -20 and so on to -60, one frame apart, so the
    // game sees a movement and not a jump. The client is fetched anew each time, as a step may end
    // the game.
    for (int frame = 1; frame <= dragFrames; ++frame) {
        world_.step();
        client().engine.input().pointerMove(from + by * (static_cast<float>(frame) / dragFrames));
    }
    client().engine.input().pointerUp(from + by);
    world_.step();
}

void Player::pressBack() {
    client().engine.input().pressKey(Key::Back);
    world_.step();
}

}  // namespace vantorra::sim
