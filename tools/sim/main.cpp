/*
 * Turns a command line into one run of the simulator and its exit code. Each add function ties a
 * subcommand's options to a heap object and gives the subcommand a callback; parsing fills the
 * object and then runs the callback, which does the whole work. The callback leaves pass or fail
 * in a verdict owned by main, so the exit code is 0 for a pass, 1 for a failed check and 2 for an
 * exception, bad arguments included.
 */
#include <exception>
#include <limits>

#include <CLI/CLI.hpp>

#include "app/ScreenSize.h"
#include "sim/Monkey.h"
#include "sim/play/Play.h"
#include "sim/shots/Tours.h"

namespace vantorra::sim {
namespace {

/// Each command's callback leaves its verdict here.
struct Verdict {
    // Starts as failed, so a command has to report a pass to get exit code 0.
    bool hasPassed = false;
};

/// Prints the findings, and the figures as the last line.
bool report(const std::vector<std::string>& findings, const std::string& figures) {
    for (const std::string& finding : findings) fmt::print("{}\n", finding);
    fmt::print("{}\n", figures);
    return findings.empty();
}

void addPlay(CLI::App& app, Verdict& verdict) {
    // Shared, because the options and callbacks outlive this function: CLI11 writes through
    // references to the fields while main parses, and the callback reads them after that.
    const auto options = std::make_shared<PlayOptions>();
    const auto setTitleData = [options](const std::vector<std::string>& settings) {
        for (const std::string& setting : settings) {
            // Splits at the first equals sign, so a value may hold more of them: "A=b=c" sets A to
            // "b=c", and "A=" sets it to an empty text.
            const std::size_t equals = setting.find('=');
            if (equals == std::string::npos) throw std::invalid_argument("--set takes KEY=VALUE, not " + setting);
            options->titleData[setting.substr(0, equals)] = setting.substr(equals + 1);
        }
    };
    const auto setFaults = [options](const std::string& list) { options->faults = parseFaults(list); };

    CLI::App& command = *app.add_subcommand("play", "Play matches by tapping, and check cards, scores and coins");
    // Applies to options added after it, and shows in the help what each bound field holds when
    // its option is added.
    command.option_defaults()->always_capture_default();
    command.add_option("--mode", options->mode, "ihaleli, ihalesiz, esli or gommeli");
    // Has no range check here, as the limit depends on the mode: playMatches throws for a number
    // that the mode cannot seat, which ends in exit code 2.
    command.add_option("--humans", options->humans, "Clients at the table; bots take the other seats");
    command.add_option("--deals", options->deals, "Deals in a match")->check(CLI::Range(1, 100));
    command.add_option("--matches", options->matches)->check(CLI::PositiveNumber);
    command.add_option("--matches-per-world", options->matchesPerWorld, "Matches before all start anew")
        ->check(CLI::PositiveNumber);
    command.add_option("--seed", options->seed);
    // Must be set before the option is added, or the help would show the field's own default of 1.
    options->jobs = usableCores();
    auto* jobs =
        command
            .add_option("--jobs", options->jobs, "Worlds to play at once, each on a thread (the default: one a core)")
            ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    command.add_option("--records", options->recordsFolder, "Write the deals and matches here")->type_name("DIR");
    auto* set = command.add_option_function<std::vector<std::string>>("--set", setTitleData, "Override title data");
    auto* faults = command.add_option_function<std::string>(
        "--faults", setFaults, "all, or some of latency,drop,pause,restart,leave,idle,backend,hostile");
    // Cannot be combined with --set, --faults or --jobs.
    command.add_option("--server", options->serverUrl, "Play on a real server, in real time")
        ->type_name("URL")
        ->excludes(set->type_name("KEY=VALUE"), faults->type_name("LIST"), jobs->type_name("N"));
    // The name given to needs is looked up at once, so --server has to be added before this
    // option.
    command.add_option("--ca-file", options->caFile, "Trust this certificate for an https server")
        ->type_name("FILE")
        ->check(CLI::ExistingFile)
        ->needs("--server");
    command.callback([options, &verdict] {
        const Tally tally = playMatches(*options);
        verdict.hasPassed = report(tally.breaches, tally.toJson());
    });
}

void addMonkey(CLI::App& app, Verdict& verdict) {
    const auto options = std::make_shared<MonkeyOptions>();
    CLI::App& command = *app.add_subcommand("monkey", "Tap at random, and look for crashes and dead ends");
    command.option_defaults()->always_capture_default();
    command.add_option("--seed", options->seed);
    command.add_option("--taps", options->taps)->check(CLI::PositiveNumber);
    command.callback([options, &verdict] {
        const MonkeyReport found = runMonkey(*options);
        verdict.hasPassed = report(found.deadEnds, found.toJson());
    });
}

void addShots(CLI::App& app, Verdict& verdict) {
    const auto options = std::make_shared<ShotOptions>();
    CLI::App& command = *app.add_subcommand("shots", "Tap through every screen, and save each as a picture");
    // An option with a function has no field to read a default from, so the help text names the
    // size by hand and must follow any change of it.
    command
        .add_option_function<std::string>(
            "--size", [options](const std::string& size) { options->size = parseScreenSize(size); },
            "The screen, in pixels (default: 750x1334)")
        ->type_name("WxH");
    command.add_option("--language", options->language)->check(CLI::IsMember({"tr", "en", "de", "fr"}));
    command.add_option("--out", options->folder, "The folder for the pictures")->type_name("DIR")->required();
    command.add_option("--tour", options->tour, "Only the tours whose names begin so");
    command.add_flag("--check", options->checksLayout,
                     "Fail on cut-off texts, small or overlapping tap targets, things off the screen or its safe area, "
                     "dialogs over the bars, and banners over the seats");
    command.callback([options, &verdict] { verdict.hasPassed = takeShots(*options); });
}

}  // namespace
}  // namespace vantorra::sim

int main(int argc, char** argv) {
    using namespace vantorra::sim;
    try {
        // Declared before the app, whose callbacks hold a reference to it.
        Verdict verdict;
        CLI::App app("Runs whole clients and the server on a simulated clock.", "vantorra-sim");
        app.set_version_flag("--version", "vantorra-sim " VANTORRA_VERSION);
        // Exactly one subcommand has to be given, so one callback at most sets the verdict.
        app.require_subcommand(1);
        addPlay(app, verdict);
        addMonkey(app, verdict);
        addShots(app, verdict);
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            return app.exit(helpOrVersion);
        }
        return verdict.hasPassed ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantorra-sim: {}\n", error.what());
        return 2;
    }
}
