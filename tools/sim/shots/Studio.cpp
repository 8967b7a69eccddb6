/*
 * Puts simulated players through one world at a time and turns what they see into PNG files and a
 * set of fault lines. A tour first makes a world, then launches players in it, then shoots them;
 * launching before any world exists would dereference null. Screen size, fonts and language come
 * from the studio and override the tour's own options. Pictures and faults add up across worlds.
 */
#include "sim/shots/Studio.h"

#include "app/Client.h"
#include "platform/desktop/Files.h"
#include "platform/engine/Text.h"
#include "sim/Screen.h"
#include "sim/shots/LayoutCheck.h"

namespace vantorra::sim {
namespace {

/// A failed lookup leaves a "?" as a word of its own, alone or among other words. Only French sets a real question
/// mark apart, and does so after a word, at the end of a sentence.
bool holdsFailedLookup(std::string_view text, std::string_view language) {
    const auto isBlank = [text](std::size_t at) { return at >= text.size() || text[at] == ' ' || text[at] == '\n'; };
    for (auto at = text.find(missingText); at != std::string_view::npos; at = text.find(missingText, at + 1)) {
        if (at == 0 || text[at - 1] == '\n') return true;
        // In French "Prêt ?" passes, as a letter stands two places before the mark, but "Niveau 5
        // ?" is reported because of the digit. The mask keeps UTF-8 bytes non-negative, as isdigit
        // requires.
        const bool endsFrenchQuestion = language == "fr" && at >= 2 && !std::isdigit(text[at - 2] & 0xFF);
        if (isBlank(at - 1) && !endsFrenchQuestion) return true;
    }
    return false;
}

}  // namespace

Studio::Studio(ShotOptions options) : options_(std::move(options)), renderer_(dataFolder(), fonts_) {
    std::filesystem::create_directories(options_.folder);
}

World& Studio::newWorld(WorldOptions options) {
    options.screenSize = options_.size;
    options.textMetrics = &fonts_;
    world_ = std::make_unique<World>(std::move(options));
    return *world_;
}

Player& Studio::launchPlayer(PlayerOptions options) {
    options.language = options_.language;
    return world_->launchPlayer(std::move(options));
}

void Studio::shoot(Player& player, const std::string& name, Seconds settle) {
    world_->runFor(settle);
    Engine& engine = player.client().engine;
    renderer_.savePng(engine, options_.folder / (name + ".png"));
    ++pictures_;

    // The world no longer runs after the picture, so the texts checked are those it shows.
    for (const Text* text : textsInSight(engine)) {
        const auto report = [&](std::string_view fault) {
            // Equal lines merge in the set, so a repeated fault counts once per picture name.
            faults_.insert(fmt::format("{}: \"{}\" ({}) {}", name, text->text(), text->path(), fault));
        };
        if (text->overflows()) report("overflows its box");
        if (holdsFailedLookup(text->text(), options_.language)) report("is missing from the text tables");
    }
    if (!options_.checksLayout) return;
    for (const std::string& finding : checkLayout(player.client().ui)) faults_.insert(name + ": " + finding);
}

}  // namespace vantorra::sim
