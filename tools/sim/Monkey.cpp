/*
 * Lets four clients in one simulated world act at random, disturbs their network, and now and then
 * demands that a player can get back to the lobby or the login. `runMonkey` splits the taps into
 * worlds, each with a `Monkey` and a seed of its own. Within a world the choices come from one
 * generator that is drawn from that world, so its seed and number of taps replay it. The report
 * and the set of buttons are passed by reference and add up over the worlds. A `Failure` ends its
 * world only, and the next one still runs.
 */
#include "sim/Monkey.h"

#include <algorithm>
#include <array>
#include <set>

#include "app/Client.h"
#include "platform/engine/Button.h"
#include "sim/Errands.h"
#include "sim/Screen.h"
#include "sim/TablePlay.h"
#include "sim/World.h"

namespace vantorra::sim {
namespace {

/// A run goes on in a fresh world with a seed of its own, so that a finding replays quickly.
constexpr int tapsPerWorld = 5000;
constexpr int playerCount = 4;
// These three are odds and not periods. A full world of 5000 taps sees about 42 strikes, 12
// escapes and 33 changes of mood.
constexpr int tapsPerFault = 120;
constexpr int tapsPerEscape = 400;
constexpr int tapsPerMood = 150;
/// Longer than any wait for the network, an advertisement or the wheel.
constexpr Seconds escapeTime = 60s;

// Texts that careless handling trips over: bytes that are not valid UTF-8, placeholders of
// formatters, quotes, and mere white space.
constexpr std::array<std::string_view, 10> scribbles{"ada@example.org",
                                                     "Ada Lovelace",
                                                     "correct horse",
                                                     "Çağrı/İ&ı=ş?%00",
                                                     " ",
                                                     "'; DROP TABLE x",
                                                     "\n\t",
                                                     "😀{}{0}%s",
                                                     "\xFF\xC3\x28\x80",
                                                     "A sentence that is long enough to be sent."};

class Monkey {
public:
    // An even seed sets the title data to "1" and an odd one to "0", so that runs meet both.
    Monkey(std::uint64_t seed, MonkeyReport& report, std::set<std::string>& buttons)
        : world_({.seed = seed, .titleData = {{"FIREBASE_CLOUD_MESSAGING_FOR_INVITE", seed % 2 ? "0" : "1"}}}),
          random_(world_.random()),
          report_(report),
          buttons_(buttons) {
        world_.config.showTournamentButton = true;
        // The upper bound is excluded, so a world starts 0 to 167 hours on, at some hour of a
        // week. That brings up what the game shows only on certain days.
        world_.clock.advance(std::chrono::hours(random_.range(0, 7 * 24)));
        for (int count = 0; count < playerCount; ++count) {
            world_.launchPlayer({.platform = random_.oneIn(2) ? Platform::Ios : Platform::Android,
                                 .language = std::string(random_.pick(languages))});
        }
    }

    /// Throws `Failure` at a screen without a way out.
    void run(int taps) {
        // Each pass counts as one tap, whatever it does. One that throws is not counted, because
        // the increment comes after the body.
        for (int tap = 0; tap < taps; ++tap, ++report_.taps) {
            Player& player = world_.players()[static_cast<std::size_t>(random_.range(0, playerCount))];
            wake(player);
            if (random_.oneIn(tapsPerMood)) isKeenOnCards_ = !isKeenOnCards_;
            fiddle(player);
            if (random_.oneIn(tapsPerFault)) strike(player);
            // A quarter of the short waits come out below zero and so ask for no time at all,
            // which lets inputs follow each other closely.
            world_.runFor(Seconds(random_.oneIn(20) ? random_.range(0.f, 5.f) : random_.range(-0.1f, 0.3f)));
            if (random_.oneIn(tapsPerEscape)) escape(player);
        }
    }

private:
    // Undoes a kill, a pause, or a quit by the back key; without a running game, `client()` would
    // throw. Faults of the network stay as they are.
    void wake(Player& player) {
        if (!player.isRunning()) player.launch();
        player.setPaused(false);
    }

    Vec2 anyPoint(const Engine& engine) {
        const Vec2 half = engine.canvasSize() / 2;
        return {random_.range(-half.x, half.x), random_.range(-half.y, half.y)};
    }

    void fiddle(Player& player) {
        Engine& engine = player.client().engine;
        Input& input = engine.input();
        // Left to pure chance, nobody would stay at a table until the end of a deal.
        if (isKeenOnCards_ && player.client().table.status()) {
            if (!tapTowardsMove(player, random_)) player.tryTap("StartGameButton");
            return;
        }
        // One time in three the focus is ignored, so that players also leave a field half filled.
        if (input.focused() && !random_.oneIn(3)) return type(input);
        // Of twenty equally likely draws, fifteen tap a button, two drag, and one each goes to the
        // back key, a blind tap and the wheel.
        switch (random_.range(0, 20)) {
            case 0: return input.pressKey(Key::Back);
            case 1: return input.tap(anyPoint(engine));
            case 2: return input.wheel(anyPoint(engine), random_.range(-5.f, 5.f));
            case 3:
            case 4: return drag(engine);
            default: return tapAnyButton(player);
        }
    }

    void type(Input& input) {
        if (random_.oneIn(3)) {
            input.pressKey(random_.pick(std::array{Key::Enter, Key::Backspace, Key::Delete, Key::Left, Key::Home}));
        } else {
            input.typeText(random_.pick(scribbles));
        }
    }

    /// Now and then the finger stays down while the screen changes under it.
    void drag(Engine& engine) {
        const Vec2 to = anyPoint(engine);
        engine.input().pointerDown(anyPoint(engine));
        engine.input().pointerMove(anyPoint(engine));
        engine.input().pointerMove(to);
        if (!random_.oneIn(4)) engine.input().pointerUp(to);
    }

    void tapAnyButton(Player& player) {
        const std::vector<Node*> buttons = buttonsInReach(player.client().engine);
        if (buttons.empty()) return;
        const Node& button = *random_.pick(buttons);
        buttons_.insert(button.path());
        // Path and point are taken before the tap, which may remove the button. A second tap then
        // lands on whatever has come up in its place.
        const Vec2 point = tapPoint(button).value();
        for (int count = random_.oneIn(8) ? 2 : 1; count > 0; --count) player.client().engine.input().tap(point);
    }

    void strike(Player& player) {
        ++report_.faults;
        // Seven of the nine draws disturb something, and the last two heal. A player therefore
        // often carries several faults at once.
        switch (random_.range(0, 9)) {
            case 0: return player.roomLink.cut();
            case 1: return player.roomLink.silence();
            case 2: return player.setOffline(true);
            case 3: return player.setPaused(true);
            case 4: return player.kill();
            // Lasts for the rest of this world, as `heal` leaves the latency alone.
            case 5: player.route.maxLatency = 400ms; return;
            case 6:
                // Asked anew for each request, with one chance in three for each fate. It draws
                // from the same generator as the taps, so requests are part of the replayed
                // sequence.
                player.http.fate = [this](const wire::HttpRequest&) {
                    using enum SimHttp::Fate;
                    return random_.pick(std::array{Lost, AnswerLost, Served});
                };
                return;
            // All players share this clock, so the jump of up to 29 hours hits every one of them.
            case 7: return world_.clock.advance(std::chrono::hours(random_.range(0, 30)));
            default: return heal(player);
        }
    }

    static void heal(Player& player) {
        player.setOffline(false);
        player.http.fate = {};
    }

    /// With a sound network, the ways out that a screen offers must lead to the lobby or the login.
    void escape(Player& player) {
        ++report_.escapes;
        heal(player);
        // A pass takes 600 ms, so there are about a hundred tries. Each wakes the player first,
        // because the back key may have quit the game.
        for (const Seconds end = world_.elapsed() + escapeTime; world_.elapsed() < end; world_.runFor(600ms)) {
            wake(player);
            if (player.canTap(guestButton) || isInLobby(player)) return;
            // At most one way out is tried in a pass: the confirmation first, then whatever can be
            // waved away, and the back key only if neither was there.
            const bool hasTapped = player.tryTap("areYouSureLeavePanel/Confirm") || waveAway(player);
            if (!hasTapped) player.client().engine.input().pressKey(Key::Back);
        }
        throw Failure(fmt::format("{} finds no way out\n{}", player.name(), player.describeScreen()));
    }

    World world_;
    Random random_;
    MonkeyReport& report_;
    std::set<std::string>& buttons_;
    bool isKeenOnCards_ = false;
};

}  // namespace

std::string MonkeyReport::toJson() const {
    return fmt::format(R"({{"taps":{},"faults":{},"escapes":{},"different_buttons":{},"dead_ends":{}}})", taps, faults,
                       escapes, differentButtons, deadEnds.size());
}

MonkeyReport runMonkey(const MonkeyOptions& options) {
    MonkeyReport report;
    std::set<std::string> buttons;
    std::uint64_t seed = options.seed;
    // 12000 taps make worlds of 5000, 5000 and 2000. With zero or fewer, no world is made and the
    // report stays empty.
    for (int left = options.taps; left > 0; left -= tapsPerWorld, seed = nextSeed(seed)) {
        const int taps = std::min(left, tapsPerWorld);
        // Names the seed and the taps of this world alone, so the replay needs none of the worlds
        // before it.
        const std::string replay = fmt::format("vantorra-sim monkey --seed {} --taps {}", seed, taps);
        // Said beforehand, because a crash leaves no chance to.
        if (options.taps > tapsPerWorld) fmt::print(stderr, "{}\n", replay);
        try {
            // The rest of this world's taps are dropped after a failure, while its counts and
            // buttons so far are kept.
            Monkey(seed, report, buttons).run(taps);
        } catch (const Failure& failure) {
            report.deadEnds.push_back(fmt::format("{}\nreplay: {}", failure.what(), replay));
        }
    }
    report.differentButtons = static_cast<int>(buttons.size());
    return report;
}

}  // namespace vantorra::sim
