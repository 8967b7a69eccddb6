#include <exception>

#include <CLI/CLI.hpp>

#include "app/ScreenSize.h"
#include "sim/shots/Tours.h"

namespace vantorra::sim {
namespace {

/// Each command's callback leaves its verdict here.
struct Verdict {
    bool hasPassed = false;
};

void addShots(CLI::App& app, Verdict& verdict) {
    const auto options = std::make_shared<ShotOptions>();
    CLI::App& command = *app.add_subcommand("shots", "Tap through every screen, and save each as a picture");
    command
        .add_option_function<std::string>(
            "--size", [options](const std::string& size) { options->size = parseScreenSize(size); },
            "The screen, in pixels (default: 750x1334)")
        ->type_name("WxH");
    command.add_option("--language", options->language)->check(CLI::IsMember({"tr", "en", "de", "fr"}));
    command.add_option("--out", options->folder, "The folder for the pictures")->type_name("DIR")->required();
    command.add_option("--tour", options->tour, "Only the tours whose names begin so");
    command.callback([options, &verdict] { verdict.hasPassed = takeShots(*options); });
}

}  // namespace
}  // namespace vantorra::sim

int main(int argc, char** argv) {
    using namespace vantorra::sim;
    try {
        Verdict verdict;
        CLI::App app("Runs whole clients and the server on a simulated clock.", "vantorra-sim");
        app.set_version_flag("--version", "vantorra-sim " VANTORRA_VERSION);
        app.require_subcommand(1);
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
