/*
 * Counts the starts of the app in the preferences and, when both enough starts and enough days
 * have gone by, puts up a dialog with three answers. `ShowRateBox` does the counting, `isDue`
 * compares, and `ask` begins a new wait before it builds the dialog. Yes and no are recorded for
 * good, while later just closes the dialog.
 */
#include "lobby/RateBox.h"

#include "account/Numbers.h"
#include "account/RememberedRoom.h"
#include "account/text/LocalizationManager.h"
#include "account/ui/Buttons.h"
#include "account/ui/Dialog.h"
#include "account/ui/Ui.h"
#include "platform/device/Clock.h"
#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

// The dialog waits for both, counted from the first start or from the last time that it asked.
constexpr int startsToWait = 5;
constexpr auto timeToWait = std::chrono::days(3);

constexpr auto startsKey = "RateBoxStarts";
constexpr auto waitingSinceKey = "RateBoxWaitingSince";
// The presence of this key counts, not its value. Under another name, players who have answered
// would be asked again.
constexpr auto answeredKey = "RateBoxAnswered";

struct RateTexts {
    std::string_view language;
    const char *RB_Title, *RB_Message, *RB_Rate, *RB_Post, *RB_Reject;
};

// The first row serves languages that have none of their own, so English has to stay on top: "de"
// finds the third row, "it" falls back to the first.
constexpr RateTexts rateTexts[] = {
    {"en", "Do you like our game?", "Please support us by voting.", "Yes", "Later", "No"},
    {"tr", "Oyunumuzu beğendiniz mi?", "Lütfen oy vererek bizi destekleyiniz.", "Evet", "Daha Sonra", "Hayır"},
    {"de", "Magst du unser Spiel?", "Bitte unterstützen Sie uns bei der Abstimmung.", "Ja", "Später", "Keine"},
    {"es", "¿Te gusta nuestro juego?", "Por favor apoyenos votando.", "Sí", "Más tarde", "No"},
    {"fr", "Aimez-vous notre jeu?", "S'il vous plaît, soutenez-nous en votant.", "Oui", "Plus tard", "Non"},
};

const RateTexts& RateBoxDefaults(std::string_view language) {
    const auto* texts = std::ranges::find(rateTexts, language, &RateTexts::language);
    return texts != std::end(rateTexts) ? *texts : rateTexts[0];
}

}  // namespace

RateBox::RateBox(Ui& ui, Preferences& preferences, const Clock& clock, const RememberedRoom& rememberedRoom)
    : ui_(ui), preferences_(preferences), clock_(clock), rememberedRoom_(rememberedRoom), tasks_(ui.engine) {}

void RateBox::ShowRateBox() {
    if (preferences_.hasKey(answeredKey)) return;
    // A first start, or a stored time that cannot be parsed, begins the wait now; the start is
    // then counted as number 1.
    if (!parseTime(preferences_.getString(waitingSinceKey))) waitAgain();
    preferences_.setInt(startsKey, saturatingAdd(preferences_.getInt(startsKey), 1));
    // A player with a match to get back to has no time for it.
    if (isDue() && !rememberedRoom_.name()) tasks_.after(300ms, [this] { ask(); });
}

bool RateBox::isDue() const {
    const auto since = parseTime(preferences_.getString(waitingSinceKey));
    // Waiting since Monday 10:00, a fifth start on Thursday at 09:00 is an hour too early, and a
    // sixth at 10:00 is due. `since` is tested before it is read.
    return preferences_.getInt(startsKey) >= startsToWait && since && clock_.now() - *since >= timeToWait;
}

void RateBox::waitAgain() {
    preferences_.setInt(startsKey, 0);
    preferences_.setString(waitingSinceKey, formatTime(clock_.now()));
}

void RateBox::ask() {
    // Done first, so that a dialog closed without yes or no also leads to another wait of five
    // starts and three days.
    waitAgain();
    const RateTexts& texts = RateBoxDefaults(ui_.texts.Language());
    auto& dialog = ui_.add<Dialog>(Layer::Alerts, "rateBox",
                                   DialogLook{.title = verbatim(texts.RB_Title), .size = {theme::dialogWidth, 590}});
    Node& content = dialog.content();
    for (const float x : {-140.0f, -70.0f, 0.0f, 70.0f, 140.0f}) {
        content.add<Image>("Star", {{x, -130}, {56, 56}}, "icons/star", ImageStyle{.color = theme::gold});
    }
    content.add<Text>("Message", {{0, -34}, {theme::rowWidth, 100}}, texts.RB_Message, theme::bodyText);

    const auto answer = [this, &dialog] {
        preferences_.setInt(answeredKey, 1);
        dialog.SendItDown();
    };
    content.add<TextButton>("Rate", {{0, 96}, {theme::rowWidth, theme::rowHeight}}, ui_, ButtonKind::Primary,
                            verbatim(texts.RB_Rate), [this, answer] {
                                // The answer is recorded before the player is sent on to the store
                                // page.
                                answer();
                                openStorePage();
                            });
    content.add<TextButton>("Later", {{-150, 208}, theme::halfButton}, ui_, ButtonKind::Secondary,
                            verbatim(texts.RB_Post), [&dialog] { dialog.SendItDown(); });
    content.add<TextButton>("Reject", {{150, 208}, theme::halfButton}, ui_, ButtonKind::Secondary,
                            verbatim(texts.RB_Reject), answer);
    dialog.open();
}

}  // namespace vantorra
