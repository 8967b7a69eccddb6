/*
 * Starts the game on a desktop: main reads the command line into Options, and play builds what a
 * client needs and runs the window's loop until it ends. Network hides whether the services are on
 * a shared server or inside this process, and the client sees only links and HTTP. Each turn first
 * moves the embedded server on, if there is one, and then the client. Failures travel as
 * exceptions up to main, which prints one line and returns 1.
 */
#include <exception>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/Client.h"
#include "app/EmbeddedServer.h"
#include "app/ScreenSize.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/Profile.h"
#include "platform/desktop/System.h"
#include "platform/desktop/WebSocketClient.h"
#include "platform/desktop/Window.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/services/ClientConfig.h"

namespace vantorra {
namespace {

/// Three idle frames: a player sees a wait this long.
constexpr Seconds stalledFrame = 100ms;

// An empty string means that the option was not given: the server then comes from the config, the
// folder is the default one and the window picks its own size.
struct Options {
    std::string profile;
    std::string server;
    std::string caFile;
    std::string size;
    std::string platform = "android";
    std::string painter = "compositor";
    bool logsFrames = false;
};

/// The way to the services: a shared server's, or those of the core inside this process.
struct Network {
    Network(const std::string& serverUrl, const std::string& caFile) : sockets(caFile) {
        roomLink = sockets->makeLink(serverUrl);
        chatLink = sockets->makeLink(serverUrl);
        http = std::make_unique<CurlHttp>(CurlHttp::Options{.caFile = caFile});
    }

    Network(const Clock& clock, const Log& log, const std::filesystem::path& folder) {
        const server::WebOptions web{.dataFolder = folder,
                                     .titleData = server::loadTitleData(dataFolder() / "config/title-data.json")};
        // No seed is set, so secrets are secure and disk work has its own thread. The server takes
        // the clock by reference, so the clock must outlive this Network.
        embedded.emplace(clock, log, EmbeddedServer::Options{.core = {.web = web}});
        roomLink = embedded->makeLink();
        chatLink = embedded->makeLink();
        http = embedded->makeHttp();
    }

    // Members are destroyed in reverse order, so the links and the HTTP adapter go before the
    // sockets or the server that made them. Keep these two on top.
    std::optional<WebSocketClient> sockets;
    std::optional<EmbeddedServer> embedded;
    std::unique_ptr<Link> roomLink;
    std::unique_ptr<Link> chatLink;
    std::unique_ptr<Http> http;
};

void play(const Options& options) {
    // Parsed before the profile is opened, so a bad size ends the run without touching the
    // player's folder.
    const auto size = options.size.empty() ? std::nullopt : std::optional(parseScreenSize(options.size));
    ClientConfig config = loadClientConfig(dataFolder() / "config/client.json");
    // The command line wins over the config. Slashes at the end are then cut off, except those of
    // a bare "://"; a URL of nothing but slashes ends up empty and so selects the embedded server.
    if (!options.server.empty()) config.serverUrl = options.server;
    while (config.serverUrl.ends_with('/') && !config.serverUrl.ends_with("://")) config.serverUrl.pop_back();

    const std::filesystem::path folder = options.profile.empty() ? defaultProfileFolder().string() : options.profile;
    Profile profile(folder);
    const Log& log = profile.log();
    const Device device{.platform = options.platform == "ios" ? Platform::Ios : Platform::Android,
                        .uniqueId = profile.credentials().deviceId(),
                        .systemLanguage = systemLanguage(),
                        .openUrl = [&log](const std::string& url) {
                            if (!openInBrowser(url)) log.warning("Cannot open {}", url);
                        }};
    const SystemClock clock;
    Random random(randomSeed());
    // The chosen branch is built directly in network, without a move. EmbeddedServer could not be
    // moved: it declares a destructor and holds a unique_ptr.
    Network network =
        config.serverUrl.empty() ? Network(clock, log, folder / "server") : Network(config.serverUrl, options.caFile);

    const Fonts fonts;
    const auto logFrame = [&log](const DrawnFrame& frame) {
        log.info("Frame {}x{}: prepare {:.2f} ms, paint {:.2f} ms, present {:.2f} ms", frame.width, frame.height,
                 frame.prepare / 1ms, frame.paint / 1ms, frame.present / 1ms);
    };
    Window window({.title = "Vantorra Online",
                   .dataFolder = dataFolder(),
                   .size = size,
                   .painter = options.painter == "sdl" ? SoftwarePainter::Sdl : SoftwarePainter::Compositor,
                   .onFrameDrawn = options.logsFrames ? std::function<void(const DrawnFrame&)>(logFrame) : nullptr},
                  fonts);
    MixerAudio audio(dataFolder());
    // The client borrows all of this by reference, so it is declared last and destroyed first. No
    // preferenceCipher is given, which leaves the client to derive the key itself.
    Client client({.config = config,
                   .device = device,
                   .clock = clock,
                   .random = random,
                   .log = log,
                   .preferences = profile.preferences(),
                   .credentials = profile.credentials(),
                   .screenSize = window.pixelSize(),
                   .textMetrics = fonts,
                   .audio = audio,
                   .roomLink = *network.roomLink,
                   .chatLink = *network.chatLink,
                   .http = *network.http});
    // `elapsed` is the length of the turn before. The one that drew the first picture waited for its art on purpose:
    // that wait belongs to the launch, and stalls nobody.
    bool hadDrawn = false;
    window.run(client.engine, [&](Seconds elapsed) {
        if (elapsed > stalledFrame && hadDrawn) log.warning("A frame took {:.0f} ms", elapsed / 1ms);
        // Set after the check, so it lags one turn. If the turn that drew the first picture took
        // 400 ms, the flag is still false when that length arrives and nothing is logged; a 400 ms
        // turn after it is reported.
        hadDrawn = window.hasDrawn();
        // The server goes first, so that answers to the last turn's requests can be polled in this
        // one.
        if (network.embedded) network.embedded->update(toTicks(elapsed));
        client.update(elapsed);
    });
}

}  // namespace
}  // namespace vantorra

int main(int argc, char** argv) {
    try {
        vantorra::Options options;
        CLI::App app("Vantorra Online: a trick-taking card game.", "vantorra");
        app.set_version_flag("--version", "vantorra " VANTORRA_VERSION);
        app.add_option("--server", options.server, "Play on a shared server, not the one inside the game")
            ->type_name("URL");
        app.add_option("--ca-file", options.caFile, "Trust this certificate for an https server")
            ->check(CLI::ExistingFile);
        app.add_option("--profile", options.profile,
                       "The player's folder (default: vantorra in $XDG_DATA_HOME or ~/.local/share)")
            ->type_name("DIR");
        // Not checked here: parseScreenSize in play rejects a bad value.
        app.add_option("--size", options.size, "The window's size (default: as high as the desktop)")->type_name("WxH");
        app.add_option("--platform", options.platform, "The phone to behave as")
            ->check(CLI::IsMember({"android", "ios"}));
        app.add_option("--painter", options.painter,
                       "Without a graphics card, who paints: the game's own compositor, or SDL's software renderer")
            ->check(CLI::IsMember({"compositor", "sdl"}))
            ->capture_default_str();
        app.add_flag("--log-frames", options.logsFrames,
                     "Log each drawn frame's times and the size of the part of the window it painted");
        try {
            // Help and version arrive as CLI::Success and are printed by exit. Other parse errors
            // pass this handler and end in the outer one with code 1.
            app.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            return app.exit(helpOrVersion);
        }
        vantorra::play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantorra: {}\n", error.what());
        return 1;
    }
}
