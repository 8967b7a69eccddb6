/*
 * Drives the interface's widgets on a rig with an engine, sound and texts, without a lobby. A test
 * builds nodes under one screen or layer, taps or drags them, and moves time on with
 * engine.update, so it can stop in the middle of an animation. Many cases do just that: they
 * reverse an action halfway and check that the first one leaves no late effect.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "account/text/LocalizationManager.h"
#include "account/ui/Buttons.h"
#include "account/ui/CardImage.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Effects.h"
#include "account/ui/ListView.h"
#include "account/ui/MessageDialog.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "platform/desktop/Files.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "support/UiRig.h"

namespace vantorra {
namespace {

class UiKit : public testing::Test, protected UiRig {
protected:
    UiKit() : UiRig("tr") {
        // A change of language reaches the interface through this hook; without it, labels already
        // on the screen would keep their old text.
        texts.hooks.ChangeRemainingTextsToSelectedLang = [this] { ui.relabel(); };
    }

    /// False if no tap can reach it.
    bool tap(std::string_view path) {
        // The path must name an existing node, because the result of find is dereferenced
        // unchecked. A node that is covered or switched off simply gives no point.
        const auto point = engine.input().reachablePoint(*engine.root().find(path));
        if (point) engine.input().tap(*point);
        return point.has_value();
    }

    Node& screen = ui.layer(Layer::Screens).add("Screen", fillParent());
};

TEST_F(UiKit, LabelsFollowTheLanguageButNamesDoNot) {
    auto& status = screen.add<Label>("Status", {}, ui, translated(ui, "OYUN BAŞLATILIYOR..."));
    auto& name = screen.add<Label>("Name", {}, ui, verbatim("Evet"));
    auto& coins = screen.add<CoinAmount>("Coins", {.size = {200, 40}}, ui);
    coins.setAmount(5000);
    // A label destroyed before the language changes must be left out of the refill, or relabelling
    // would touch a node that is gone.
    screen.add<Label>("Gone", {}, ui, "Evet").destroy();
    engine.update(1s);
    EXPECT_EQ(coins.label().text(), "5.000");

    texts.SelectLanguage(1);

    EXPECT_EQ(status.text(), "THE GAME IS STARTING...");
    EXPECT_EQ(name.text(), "Evet");
    EXPECT_EQ(coins.label().text(), "5,000");
}

TEST_F(UiKit, ButtonsClickOnlyWhileTheSoundIsOn) {
    int taps = 0;
    screen.add<TextButton>("Ok", {.size = theme::wideButton}, ui, ButtonKind::Primary, "Evet", [&] { ++taps; });
    tap("Ok");
    // Turning the sound off silences the click but not the button: two taps are counted and one
    // click is played.
    isGameSound = false;
    tap("Ok");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(audio.timesPlayed("click"), 1);
}

TEST_F(UiKit, AFadedPanelGoesOffUnlessItIsReopenedWhileClosing) {
    screen.add<Button>("Play", {.size = theme::wideButton});
    ui.fades.addPanel(FadePanel::Lobby, {screen});
    ui.fades.OnEnableEvent(FadePanel::Lobby);
    engine.update(1s);

    ui.fades.OnDisableEvent(FadePanel::Lobby);
    // At 300 ms the panel is still fading, yet it already refuses taps. Reopening it now must also
    // cancel the switch-off that closing had planned, or it would vanish later.
    engine.update(300ms);
    EXPECT_FALSE(tap("Play"));
    ui.fades.OnEnableEvent(FadePanel::Lobby);
    engine.update(1s);
    EXPECT_TRUE(tap("Play"));
    EXPECT_EQ(screen.alpha(), 1);

    ui.fades.OnDisableEvent(FadePanel::Lobby);
    // Left alone, the panel is switched off at the end of its fade, somewhere between 450 and 550
    // ms.
    engine.update(450ms);
    EXPECT_TRUE(screen.isActive());
    engine.update(100ms);
    EXPECT_FALSE(screen.isActive());
}

TEST_F(UiKit, RoomPanelsComeBackAfterAQuickReturnToTheLobby) {
    Node& text = screen.add("Text");
    Node& button = screen.add("Button");
    Node& container = screen.add("Container");
    // Each group has its own resting opacity: 170/255 for texts, 1 for images and 40/255 for the
    // container. A return in the middle of the fade must end at these values and not at the ones
    // it was interrupted at.
    ui.fades.addRoomPanel({.textChilds = {text}, .imagesToFadeToOne = {button}, .imageContainer = container});

    ui.fades.OnPanelDisableEvent();
    engine.update(200ms);
    ui.fades.OnPanelEnableEvent();
    engine.update(2s);

    EXPECT_FLOAT_EQ(text.alpha(), 170.0f / 255);
    EXPECT_FLOAT_EQ(button.alpha(), 1);
    EXPECT_FLOAT_EQ(container.alpha(), 40.0f / 255);
}

TEST_F(UiKit, TheDialogOpenedLastIsOnTopAndOneReopenedWhileLeavingStays) {
    auto& shop = ui.add<Dialog>(Layer::Dialogs, "Shop", DialogLook{});
    auto& friends = ui.add<Dialog>(Layer::Dialogs, "Friends", DialogLook{});
    // Friends was added after Shop but is opened first, so the order of opening, not of creation,
    // must decide which is on top.
    friends.open();
    shop.open();
    engine.update(1s);
    EXPECT_EQ(ui.topDialog(), &shop);
    EXPECT_FALSE(tap("Friends/Close"));

    EXPECT_TRUE(tap("Shop/Close"));
    // A leaving dialog stops being the top one at once, before its motion has ended.
    EXPECT_EQ(ui.topDialog(), &friends);
    engine.update(1s);
    EXPECT_FALSE(shop.isActive());
    // The content is back at its starting position, ready for the next opening.
    EXPECT_EQ(shop.content().position(), PanelMotion{}.firstPos);

    friends.dismiss();
    // Reopened 100 ms into leaving, the dialog must not be hidden by the end of the earlier
    // motion.
    engine.update(100ms);
    friends.open();
    engine.update(1s);
    EXPECT_TRUE(tap("Friends/Close"));
}

TEST_F(UiKit, ADialogHiddenWithItsScreenWhileLeavingDoesNotComeBack) {
    auto& bid = screen.add<Dialog>("Bid", fillParent(), ui, DialogLook{});
    bid.open();
    engine.update(1s);
    bid.SendItDown();
    // Switching the screen off interrupts the slide. The dialog must count as closed when the
    // screen returns, or it would be stuck halfway.
    screen.setActive(false);
    screen.setActive(true);
    engine.update(1s);
    EXPECT_FALSE(bid.isShown());
}

TEST_F(UiKit, AQuestionIsAnsweredOnceAndDismissingItCancels) {
    std::string answers;
    auto& question = ui.add<MessageDialog>(
        Layer::Alerts, "Question",
        DialogMessage{
            .onConfirm = [&] { answers += "yes "; }, .cancel = "Hayır", .onCancel = [&] { answers += "no "; }});
    question.open();
    engine.update(1s);
    tap("Confirm");
    // The dialog is already leaving, so this second tap must not add another "yes".
    tap("Confirm");
    engine.update(1s);

    question.open();
    // Dismissing counts as the cancel answer, even straight after opening.
    question.dismiss();
    EXPECT_EQ(answers, "yes no ");
    EXPECT_EQ(ui.topDialog(), nullptr);
}

TEST_F(UiKit, ABannerShownAgainStaysItsWholeTime) {
    auto& banner = ui.add<NotificationPanel>(Layer::Banners, "Banner", BannerLook{.waitTime = 3s});
    const Vec2 hidden = banner.content().position();
    banner.show();
    engine.update(3.2s);  // already leaving
    banner.show();
    // The second show starts a new wait of 3 s plus the motion: the banner is still there after
    // 3.7 s and gone by 3.8 s. Had the first leaving run on, it would have gone much earlier.
    engine.update(3.7s);
    EXPECT_TRUE(banner.isShown());
    engine.update(100ms);
    EXPECT_FALSE(banner.isShown());
    EXPECT_EQ(banner.content().position(), hidden);
}

TEST_F(UiKit, OnlyALongPullReloadsAList) {
    int reloads = 0;
    auto& list = screen.add<ListView>("List", {.size = {600, 1200}}, ui, [&] { ++reloads; });
    // Drags upward in steps of one unit until the list reaches the position. The limit of 600 ends
    // the loop if the list never gets there, and the update afterwards lets it settle before the
    // next pull.
    const auto pullTo = [&](float position) {
        Vec2 finger{0, -550};
        engine.input().pointerDown(finger);
        while (list.view().normalizedPosition() < position && finger.y < 600)
            engine.input().pointerMove(finger = finger + Vec2{0, 1});
        engine.input().pointerUp(finger);
        engine.update(2s);
    };

    list.addRow("Row", 90);
    // The reload threshold lies between these two positions, so a pull just short of it must do
    // nothing.
    pullTo(1.39f);
    EXPECT_EQ(reloads, 0);
    pullTo(1.41f);
    EXPECT_EQ(reloads, 1);
    list.showMessage("common.loadFailed");
    // A list that shows a message instead of rows can still be pulled, so a failed load can be
    // tried again.
    pullTo(1.41f);
    EXPECT_EQ(reloads, 2);
}

TEST_F(UiKit, EffectsLeaveNothingRunningWhenTheyAreOver) {
    auto& rays = screen.add<HourGlass>("Rays", {}, "pictures/rays");
    // The effect removes itself, so it is held by a handle that turns false; a plain reference
    // would dangle.
    const Handle<Bomb> balloon = screen.add<Bomb>("Balloon", {}, 0s);
    engine.update(990ms);
    EXPECT_TRUE(balloon);
    rays.setEnabled(false);
    engine.update(1s);
    EXPECT_FALSE(balloon);
    // Disabled rays keep their angle and go on from there: 20 before the break, 21 one short
    // update after it.
    EXPECT_EQ(rays.rotation(), 20);

    rays.setEnabled(true);
    engine.update(20ms);
    EXPECT_EQ(rays.rotation(), 21);
    screen.setActive(false);
    engine.update(1s);
    // Nothing may stay scheduled once the screen is inactive, or the engine would keep waking up
    // for effects nobody sees.
    EXPECT_EQ(engine.timeUntilDue(), std::nullopt);
}

TEST(CardPictures, TheBuildComposesOneForEveryCard) {
    EXPECT_EQ(AllCardsHolder::cards_spriteSheet(Card(51)), "cards/maca_13");
    const std::filesystem::path assets = dataFolder() / "assets";
    // Looks for the file behind each name, because a missing picture would otherwise show up only
    // when that card is drawn.
    for (int id = 0; id < cardCount; ++id)
        for (const std::string& name :
             {AllCardsHolder::cards_spriteSheet(Card(id)), AllCardsHolder::smallCardsSpriteSheet(Card(id)),
              AllCardsHolder::suitSprite(Card(id).suit())})
            EXPECT_TRUE(exists(assets / (name + ".svg"))) << name;
}

}  // namespace
}  // namespace vantorra
