/*
 * Adds the outcome of a match to the shared score panel: a medal or a dull emblem, a heading, the
 * coins earned and two buttons. WinEffect() and LostEffect() both go through dress() for the
 * pictures, then set the heading and play the sound. The buttons report to the table through the
 * hooks.
 */
#include "table/view/MatchEndPanel.h"

#include "account/text/SceneKeys.h"
#include "account/ui/Buttons.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Effects.h"
#include "account/ui/Ui.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {
namespace {

constexpr Vec2 medalAt{0, 140};
constexpr Vec2 medalSize{160, 160};
constexpr auto winSprite = "pictures/rays";
constexpr auto loseSprite = "pictures/star-outline";
constexpr float winScale = 1.6f;
constexpr Color winColor = theme::gold.withAlpha(0.2f);
constexpr Vec2 buttonAt{150, -84};

}  // namespace

// The buttons keep a reference to `hooks` and read it when pressed, so the hooks must outlive the
// panel.
MatchEndPanel::MatchEndPanel(NodeSetup setup, Ui& ui, const TableViewHooks& hooks)
    : ScorePanel(std::move(setup), ui, {.headHeight = 422, .footHeight = 136, .countdownKey = "YENİ OYUN BAŞLIYOR"}),
      endGameEffect(content().add<HourGlass>("endGameEffect", {medalAt, medalSize, Anchor::Top}, "")),
      medal_(content().add<Image>("Medal", {medalAt, medalSize, Anchor::Top}, "pictures/medal")),
      emblem_(content().add<Image>("Emblem", {medalAt, medalSize / 2, Anchor::Top}, "")),
      gameFinishPanelStatusText(content().add<Label>(
          "gameFinishPanelStatusText", {{0, 294}, {theme::rowWidth, 72}, Anchor::Top}, ui, Caption{}, theme::heroText)),
      earnedGoldTextOnGameFinish(
          content().add<CoinAmount>("earnedGoldTextOnGameFinish", {{0, 362}, {theme::rowWidth, 52}, Anchor::Top}, ui)),
      ready_(content().add<TextButton>("ready", {buttonAt, theme::halfButton, Anchor::Bottom}, ui, ButtonKind::Primary,
                                       "table.ready", [&hooks] { hooks.SetReadyWhenGameFinish(); })) {
    // Mirrors the ready button: the two stand at x = -150 and 150, at the same height.
    content().add<TextButton>("exit", {{-buttonAt.x, buttonAt.y}, theme::halfButton, Anchor::Bottom}, ui,
                              ButtonKind::Secondary, sceneKey::exit, [&hooks] { hooks.onBackToLobbyButtonClick(); });
}

void MatchEndPanel::WinEffect() {
    dress(true);
    gameFinishPanelStatusText.setCaption("KAZANDINIZ!");
    ui_.sound.PlayWinSound();
}

void MatchEndPanel::LostEffect() {
    dress(false);
    // The rays of an earlier win may have stopped at any angle, and the same image now shows the
    // star, which has to stand upright.
    endGameEffect.setRotation(0);
    gameFinishPanelStatusText.setCaption("KAYBETTİNİZ!");
    ui_.sound.PlayLoseSound();
}

void MatchEndPanel::showEarned(int coins) {
    earnedGoldTextOnGameFinish.setAmount(coins);
}

// The button stays visible; only whether it can be pressed changes.
void MatchEndPanel::offerReady(bool isOffered) {
    ready_.setInteractable(isOffered);
}

// Sets each property for both outcomes because the panel is used for one match after another. One
// that was set only for a win, such as the scale of 1.6 or the faint gold, would still be there at
// the next loss.
void MatchEndPanel::dress(bool isWon) {
    endGameEffect.setEnabled(isWon);
    endGameEffect.setAsset(isWon ? winSprite : loseSprite);
    endGameEffect.setScale(isWon ? winScale : 1);
    endGameEffect.setColor(isWon ? winColor : theme::white);
    medal_.setActive(isWon);
    emblem_.setAsset(isWon ? "icons/trophy" : "icons/cards");
    emblem_.setColor(isWon ? theme::ink : theme::quiet);
}

}  // namespace vantorra
