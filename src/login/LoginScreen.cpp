#include "login/LoginScreen.h"

#include "account/text/SceneKeys.h"
#include "account/ui/Buttons.h"
#include "account/ui/CardImage.h"
#include "account/ui/Effects.h"
#include "account/ui/Ui.h"

namespace vantorra {
namespace {

constexpr Seconds buttonFade = 750ms;
constexpr auto fadeName = "buttons";

constexpr float lastButtonY = 428;
constexpr float buttonPitch = 116;
/// How far the emblem moves up to make room for a third button.
constexpr float emblemLift = 70;
constexpr Place spinnerPlace{.at = {0, 300}};
constexpr Place statusPlace{{0, 392}, {620, 84}};
constexpr Place notePlace{{0, 566}, {560, 150}};
constexpr Place problemPlace{{0, 570}, {670, 176}};

constexpr TextStyle nameStyle{.size = 88, .weight = Weight::ExtraBold, .letterSpacing = 4};
constexpr TextStyle subtitleStyle{.size = 30, .weight = Weight::SemiBold, .color = theme::gold, .letterSpacing = 19};
constexpr TextStyle problemStyle{.size = 24, .weight = Weight::SemiBold, .color = theme::gold, .wrap = true};

void addEmblem(Node& screen, float lift) {
    Node& emblem = screen.add("Emblem", {.at = {0, -lift}});
    emblem.add<CardFan>("Cards", {.at = {0, -266}},
                        std::vector{Card(Suit::Diamonds, Rank::Jack), Card(Suit::Clubs, Rank::Queen),
                                    Card(Suit::Hearts, Rank::King), Card(Suit::Spades, Rank::Ace)});
    emblem.add<Text>("Name", {{0, 54}, {640, 116}}, "VANTORRA", nameStyle);
    emblem.add<Text>("Subtitle", {{0, 129}, {640, 44}}, "ONLINE", subtitleStyle);
}

}  // namespace

LoginScreen::LoginScreen(Ui& ui, Platform platform)
    : ui_(ui),
      PanelLogin(ui.layer(Layer::Screens).add("PanelLogin", fillParent())),
      buttons_(PanelLogin.add("Buttons")),
      explanation_(buttons_.add<Label>("Explanation", notePlace, ui, sceneKey::guestWarning, theme::noteText)),
      problem_(buttons_.add<Label>("Problem", problemPlace, ui, Caption{}, problemStyle)),
      onLoginPanel(PanelLogin.add("onLoginPanel")),
      LabelStatus(onLoginPanel.add<Label>("LabelStatus", statusPlace, ui)) {
    const bool hasApple = platform == Platform::Ios;
    addEmblem(PanelLogin, hasApple ? emblemLift : 0);
    addButtons(hasApple);
    onLoginPanel.add<Spinner>("Spinner", spinnerPlace);
    onLoginPanel.setActive(false);
    buttons_.setActive(false);
    buttons_.setAlpha(0);
    ui.fades.addPanel(FadePanel::Login, {PanelLogin});
}

void LoginScreen::addButtons(bool hasApple) {
    float y = lastButtonY - buttonPitch * (hasApple ? 2 : 1);
    const auto addButton = [&](const char* name, ButtonKind kind, const char* key, std::function<void()>& hook) {
        buttons_.add<TextButton>(name, {{0, y}, theme::wideButton}, ui_, kind, key, [&hook] { hook(); });
        y += buttonPitch;
    };
    addButton("Guest", ButtonKind::Primary, "login.playAsGuest", hooks.onGuest);
    addButton("Facebook", ButtonKind::Secondary, "login.withFacebook", hooks.onFacebook);
    if (hasApple) addButton("Apple", ButtonKind::Secondary, "login.withApple", hooks.onApple);
}

void LoginScreen::open() {
    ui_.fades.OnEnableEvent(FadePanel::Login);
}

void LoginScreen::OpenLoginPanelButtons(std::string_view problemKey) {
    onLoginPanel.setActive(false);
    explanation_.setActive(problemKey.empty());
    problem_.setCaption(textKey(std::string(problemKey)));
    buttons_.setActive(true);
    buttons_.setIgnoresInput(false);
    tweens_.restart(fadeName).append(fadeTo(buttons_, 1, buttonFade));
}

void LoginScreen::showProgress(std::string_view statusKey) {
    LabelStatus.setCaption(textKey(std::string(statusKey)));
    if (!onLoginPanel.isActive()) CloseLoginPanelButtons();
}

void LoginScreen::CloseLoginPanelButtons() {
    buttons_.setIgnoresInput(true);
    onLoginPanel.setActive(true);
    onLoginPanel.setAlpha(0);
    // The progress stands where the buttons stood, so it keeps faint until they are nearly gone.
    tweens_.restart(fadeName)
        .append(fadeTo(buttons_, 0, buttonFade).ease(Ease::OutCubic))
        .join(fadeTo(onLoginPanel, 1, buttonFade).ease(Ease::InQuad))
        .then([this] { buttons_.setActive(false); });
}

}  // namespace vantorra
