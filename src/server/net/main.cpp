/*
 * Turns the command line into a ServerOptions and runs the server with it. Options are bound by
 * reference, either straight to fields of that struct or to locals of main, and the parse fills
 * both. The locals hold pairs and counts of MiB, which are converted and written back after the
 * parse, so the options must not go to serve before that. serve then sets up the signals and the
 * log, takes the options over and returns when the server's run does. An exception on the way ends
 * in main's handler, as a message on stderr and a failing exit code.
 */
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "server/net/Descriptors.h"
#include "server/net/Server.h"
#include "server/store/AddressQuota.h"
#include "server/store/DataQuota.h"

namespace {

using namespace vantorra::server;

// Goes two folders up from the resolved path of the running program, so neither the working folder
// nor a symbolic link to the program matters: /opt/game/bin/vantorra-server gives
// /opt/game/share/vantorra/config/title-data.json.
std::string shippedTitleData() {
    const auto prefix = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    return prefix / "share/vantorra/config/title-data.json";
}

// A level other than Info and Warning comes out as an error, so a new LogLevel that means
// something else needs its own case here.
spdlog::level::level_enum toSpdlog(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

void serve(ServerOptions options) {
    allowManyConnections();
    std::signal(SIGPIPE, SIG_IGN);  // a reader of the log that has gone is no reason to stop
    const auto log = spdlog::stdout_logger_mt("server");
    // The callback holds its own share of the logger, which keeps it alive as long as the
    // callback. It has to be set before the options are moved into the server.
    options.log = [log](LogLevel level, std::string_view line) { log->log(toSpdlog(level), line); };

    Server server(std::move(options));
    server.stopOnSignals();
    log->info("listening on {}", server.url());
    server.run();
    log->info("stopped");
}

}  // namespace

// The handler covers the whole function, so it also catches what serve throws. The locals are
// already destroyed when it runs and cannot be used there.
int main(int argc, char** argv) try {
    ServerOptions options;
    std::string titleDataFile;

    CLI::App app("The server of Vantorra Online: rooms, chat, accounts and coins.", "vantorra-server");
    app.set_version_flag("--version", "vantorra-server " VANTORRA_VERSION);
    // The help text takes its default from the field as it is now, so the field must hold that
    // default before this call.
    app.add_option("--listen", options.listen, "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--data", options.core.web.dataFolder, "The folder of the database; made if missing")
        ->type_name("DIR")
        ->required();
    app.add_option("--title-data", titleDataFile, "The remote settings, in place of the shipped ones")
        ->type_name("FILE");
    auto* certificate = app.add_option("--cert", options.certificateFile, "Speak TLS, with this PEM certificate chain")
                            ->type_name("FILE");
    auto* key = app.add_option("--key", options.keyFile, "The certificate's PEM key")->type_name("FILE");
    // Needed in both directions: a certificate without a key fails the parse, and so does a key
    // without a certificate.
    certificate->needs(key);
    key->needs(certificate);
    app.add_option("--max-users", options.core.maxUsers, "How many clients the room service takes at once")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option(
           "--threads", options.threads,
           "Threads that serve the sockets, one of which runs the rooms too; 0 is one a core it may use, plus one")
        ->check(CLI::Range(0, 256))
        ->capture_default_str();
    app.add_option("--connections-per-address", options.limits.connectionsPerAddress,
                   "Connections of any kind that one address may hold open (an IPv6 address counts by its /64)")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--handshakes-per-address", options.limits.handshakesPerAddress,
                   "TLS handshakes that one address may have under way at once")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--handshakes", options.limits.handshakesInAll, "TLS handshakes that may be under way at once")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--unsigned-links-per-address", options.core.strangersPerAddress,
                   "Links of one address that may be open at once before they sign in")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--links-per-address", options.core.linksPerAddress,
                   "Links of one address that may be signed in at once (an IPv6 address counts by its /64)")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    // A reference into the options: what is written through it after the parse is part of what
    // serve receives.
    ThrottleOptions& throttle = options.core.web.throttle;
    // CLI11 reads a pair as two values after one option name. The pairs start from the defaults,
    // so an option that is not given writes its default back unchanged.
    std::pair signIns{throttle.signIns.burst, throttle.signIns.perHour};
    std::pair newAccounts{throttle.newAccounts.burst, throttle.newAccounts.perHour};
    std::pair supportMails{throttle.supportMails.burst, throttle.supportMails.perHour};
    // The tuples carry pointers because the parse must fill the pairs above, not copies that end
    // with the loop. The help text is formatted here, while the pairs still hold the defaults.
    for (auto [name, allowance, what] : {std::tuple{"--sign-ins", &signIns, "Sign-ins that one address may ask for"},
                                         {"--new-accounts", &newAccounts, "Accounts that one address may make"},
                                         {"--support-mails", &supportMails, "Support mails that one address may send"}})
        app.add_option(name, *allowance,
                       fmt::format("{}: so many at once, and then so many an hour ({} and {})", what, allowance->first,
                                   allowance->second))
            ->type_name("AT_ONCE PER_HOUR")
            ->check(CLI::NonNegativeNumber);
    app.add_option("--free-failed-sign-ins", throttle.freeFailures,
                   "Wrong passwords, of one address or for one account, before each one makes the next sign-in wait")
        ->check(CLI::Range(0, 1'000'000))
        ->capture_default_str();
    constexpr int bytesPerMiB = 1 << 20;
    // The largest count of MiB whose bytes still fit an int: 2147483647 / 1048576 gives 2047, and
    // 2047 MiB are 2146435072 bytes. The range check on --hand-ins uses it, so the multiplication
    // after the parse cannot overflow for typed values.
    constexpr int mostMiBAnHour = std::numeric_limits<int>::max() / bytesPerMiB;
    // The division drops a remainder, and the result is written back even if the option is not
    // given, so the defaults should be whole MiB.
    std::pair handIns{throttle.writtenBytes.burst / bytesPerMiB, throttle.writtenBytes.perHour / bytesPerMiB};
    app.add_option("--hand-ins", handIns,
                   fmt::format("MiB of bodies that one address may hand in, but for logins, sign-ins and coins: so "
                               "many at once, and then so many an hour ({} and {})",
                               handIns.first, handIns.second))
        ->type_name("AT_ONCE PER_HOUR")
        ->check(CLI::Range(0, mostMiBAnHour));
    // Empty means that the option was not given. Its default depends on the data folder, which is
    // known only after the parse.
    std::optional<std::uint64_t> maxDataMiB;
    app.add_option("--max-data", maxDataMiB,
                   "MiB that the database may hold before it takes no new accounts or hand-ins; coins and logins go on "
                   "(by default until the disk has a tenth of its size free, or 1 GiB if that is less)")
        ->type_name("MIB")
        ->check(CLI::Range(1, 1'000'000'000));
    std::uint64_t maxDataMiBPerAddress = AddressQuota::defaultMaxBytes / bytesPerMiB;
    app.add_option("--max-data-per-address", maxDataMiBPerAddress,
                   "MiB of events and objects that the accounts made from one address may hold together before their "
                   "hand-ins are refused (an IPv6 address counts by its /64)")
        ->type_name("MIB")
        ->check(CLI::Range(1, 1'000'000'000))
        ->capture_default_str();
    // Returns from main by itself on a parse error, and also for --help and --version, so nothing
    // below runs in those cases.
    CLI11_PARSE(app, argc, argv);
    throttle.signIns = {signIns.first, signIns.second};
    throttle.newAccounts = {newAccounts.first, newAccounts.second};
    throttle.supportMails = {supportMails.first, supportMails.second};
    throttle.writtenBytes = {handIns.first * bytesPerMiB, handIns.second * bytesPerMiB};

    // required() asks that the option be given, not that its text hold anything.
    if (options.core.web.dataFolder.empty()) throw std::runtime_error("--data needs a folder");
    // Computed in 64 bits: the largest count allowed, 1000000000 MiB, is about 1.05e15 bytes and
    // fits easily.
    options.core.web.maxDataBytes =
        maxDataMiB ? *maxDataMiB * bytesPerMiB : DataQuota::defaultFor(options.core.web.dataFolder);
    options.core.web.maxDataBytesPerAddress = maxDataMiBPerAddress * bytesPerMiB;
    options.core.web.titleData = loadTitleData(titleDataFile.empty() ? shippedTitleData() : titleDataFile);
    // The options are moved from here on, and throttle refers into them, so neither may be read
    // after this call.
    serve(std::move(options));
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    fmt::print(stderr, "vantorra-server: {}\n", fault.what());
    return EXIT_FAILURE;
}
