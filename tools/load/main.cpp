/*
 * Turns the command line into the options of one load run, plays it, and writes its summary as a
 * line of JSON to standard output. Faults go to standard error, so that a script can parse the
 * output alone.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "load/LoadRun.h"
#include "server/net/Descriptors.h"
#include "wire/Json.h"

int main(int argc, char** argv) try {
    using namespace vantorra;
    load::LoadOptions options;

    CLI::App app("Plays rooms of four on a server, and prints what it measured as one line of JSON.", "vantorra-load");
    app.set_version_flag("--version", "vantorra-load " VANTORRA_VERSION);
    // Has to precede the options, which take over these defaults as they are added. The help then
    // shows the initial values of `LoadOptions`.
    app.option_defaults()->always_capture_default();
    app.add_option("--server", options.serverUrl, "http(s)://host:port")->type_name("URL")->required();
    app.add_option("--rooms", options.rooms, "How many rooms")->check(CLI::Range(1, 100'000));
    app.add_option("--rate", options.rate, "Moves a room a second; 0 for as fast as they echo")
        ->check(CLI::Range(0.0, 1000.0));
    app.add_option("--seconds", options.seconds, "How long to play")->check(CLI::Range(0.1, 3600.0));
    app.add_flag("--lobby", options.isInLobby, "Sign the players in, and leave them in the lobby, where they ping");
    app.add_option("--threads", options.threads, "How many threads play")->check(CLI::Range(1, 64));
    app.add_option("--ca-file", options.caFile, "Trust this PEM authority")->check(CLI::ExistingFile);
    // Returns from `main` by itself for --help, --version or a value out of range, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);

    server::allowManyConnections();
    const load::LoadResult result = load::runLoad(options);
    // A fault in the result does not hold back the summary; an exception does.
    if (!result.fault.empty()) fmt::print(stderr, "vantorra-load: {}\n", result.fault);
    fmt::print("{}\n", wire::toJson(load::summarise(result, options.seconds)));
    return result.fault.empty() && result.lost == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& fault) {
    fmt::print(stderr, "vantorra-load: {}\n", fault.what());
    return EXIT_FAILURE;
}
