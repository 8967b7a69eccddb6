/*
 * Builds the menu once, hidden, and then only shows and hides it. `isOpen_` changes at once, while
 * the nodes follow over `fadetime`. Each opening asks the hooks whether a table is on screen,
 * picks the last button and lays the panel out anew. The switches call the change methods of
 * `UserSettings` and are redrawn from its `changed` signal, so the settings hold the state and the
 * rows only show it.
 */
#include "lobby/view/SettingsPanel.h"

#include "account/AccountDataScript.h"
#include "account/text/LocalizationManager.h"
#include "account/text/SceneKeys.h"
#include "account/ui/Buttons.h"
#include "account/ui/Controls.h"
#include "account/ui/Ui.h"
#include "lobby/view/LanguagePanel.h"

namespace vantorra {
namespace {

constexpr Seconds fadetime = 300ms;
constexpr float rowPitch = theme::rowHeight + 14;
// The switches take rows 0 to 3, so a fifth one must raise this.
constexpr int languageRow = 4;
constexpr Place lastButton{{0, -84}, {theme::rowWidth, theme::rowHeight}, Anchor::Bottom};
/// Below the rows: the account's button with its provider's name above it, or at the table the button that leaves
/// it, a row's gap below the rows like the rows themselves.
constexpr float accountFooterHeight = 180;
// From the panel's lower edge to the button's upper edge. The gap above is already in the last
// row's pitch.
constexpr float tableFooterHeight = -lastButton.at.y + theme::rowHeight / 2;

constexpr Place row(int index) {
    return {{0, Dialog::titleHeight + theme::rowHeight / 2 + static_cast<float>(index) * rowPitch},
            {theme::rowWidth, theme::rowHeight},
            Anchor::Top};
}

void showOnOff(SwitchRow& setting, bool isOn) {
    setting.show(isOn, isOn ? "AÇIK" : "KAPALI");
}

}  // namespace

SettingsPanel::SettingsPanel(Ui& ui, AccountDataScript& account)
    : ui_(ui),
      account_(account),
      root_(ui.layer(Layer::Dialogs).add("settingsPanel", fillParent())),
      languageSelectionPanel_(ui.add<LanguagePanel>(Layer::Dialogs, "languageSelectionPanel")),
      tweens_(root_) {
    buildFrame();
    buildSwitches();
    buildLanguageRow();
    buildLastButtons();
    // The list of languages stands in front of the settings, which is taller and would show above and below it.
    languageSelectionPanel_.onShownChanged = [this](bool isShown) {
        // Fades `content_` under a name of its own, apart from "fade", which moves the content's
        // scale and the root's alpha, so both can run at once, as when `close` also sends the list
        // down.
        tweens_.restart("cover").append(fadeTo(*content_, isShown ? 0 : 1, fadetime));
    };
    root_.setActive(false);
    root_.setAlpha(0);
    content_->setScale(0);
}

void SettingsPanel::buildFrame() {
    auto& backdrop = root_.add<Button>("Backdrop", fillParent(), [this] { close(); });
    backdrop.setButtonFeedback(noFeedback);
    backdrop.add<Box>("Shadow", fillParent(),
                      BoxStyle{.fill = theme::black.withAlpha(PanelMotion{}.shadowOpenAlpha / 255)});
    content_ = &root_.add<Box>("Content", {}, theme::dialogBox);
    // Without this a tap on the panel's empty parts would reach the backdrop behind it and close
    // the menu.
    content_->setBlocksInput(true);
    content_->add<Label>("Title", {{0, 58}, {460, 56}, Anchor::Top}, ui_, "settings.title", theme::titleText);
    content_
        ->add<IconButton>("Close", {.at = {-52, 58}, .anchor = Anchor::TopRight}, ui_, IconKind::Plain, "icons/close",
                          [this] { close(); })
        .icon()
        .setColor(theme::quiet);
}

void SettingsPanel::buildSwitches() {
    int index = 0;
    const auto addSwitch = [&](const char* name, const char* icon, const char* caption, void (UserSettings::*flip)()) {
        return &content_->add<SwitchRow>(name, row(index++), ui_, icon, caption,
                                         std::bind_front(flip, &account_.settings));
    };
    sound_ = addSwitch("Sound", "icons/sound", "settings.sound", &UserSettings::ChangeSoundState);
    chat_ = addSwitch("Chat", "icons/chat", "settings.chat", &UserSettings::ChangeChatState);
    cardClick_ = addSwitch("CardClick", "icons/tap", "settings.cardClick", &UserSettings::ChangeCardClickState);
    notifications_ =
        addSwitch("Notifications", "icons/bell", "settings.notifications", &UserSettings::ChangeNotificationsState);
    // The signal tells only of later changes, so the first state is shown here.
    showSwitches();
    settingsWatch_ = account_.settings.changed.subscribe([this] { showSwitches(); });
}

void SettingsPanel::showSwitches() {
    const UserSettings& settings = account_.settings;
    showOnOff(*sound_, settings.isGameSound());
    showOnOff(*chat_, settings.isChatEnabledFromSettings());
    showOnOff(*notifications_, settings.isNotificationsEnabledFromSettings());
    // This switch runs the other way: it is on while the one-click option is off.
    const bool isOneClick = settings.isOneClickCardOptionActive();
    cardClick_->show(!isOneClick, isOneClick ? "TEK_TIKLAMA" : "CIFT_TIKLAMA");
}

void SettingsPanel::buildLanguageRow() {
    auto& language = content_->add<SettingRow>("Language", row(languageRow), ui_, "icons/globe", sceneKey::language,
                                               [this] { OpenLanguageSelectionPanel(); });
    language.value().setCaption([this] { return std::string(languageName(ui_.texts.languageIndex())); });
    auto& flag = language.add<Image>("settingsPanelLanguageImg", {{-66, 0}, {66, 44}, Anchor::Right},
                                     flagAsset(ui_.texts.languageIndex()));
    // The name's caption is a function that reads the index anew, but the flag is a plain image
    // and has to be changed by hand.
    ui_.onLanguageChanged(flag, [this, &flag] { flag.setAsset(flagAsset(ui_.texts.languageIndex())); });
}

void SettingsPanel::buildLastButtons() {
    // Both last buttons share one place, and `open` activates one of them. This caption is empty
    // until then, and the kind of login is checked again at the tap.
    facebookBtnInSettings = &content_->add<TextButton>(
        "Facebook", lastButton, ui_, ButtonKind::Primary, Caption(),
        [this] { account_.profile.isFacebookLogin() ? hooks.LogoutFacebook() : hooks.LinkWithFacebook(); });
    facebookBtnInSettings->addIcon("icons/link");
    facebookBtnInSettings->add<Text>("Provider", {{0, -24}, {300, 30}, Anchor::Top}, "Facebook", theme::captionText);
    leaveRoomBtnGameObjectInSettings =
        &content_->add<TextButton>("LeaveTable", lastButton, ui_, ButtonKind::Danger, "settings.leaveTable", [this] {
            // Closing first means that `isOpen_` is already false when the hook runs.
            close();
            hooks.onBackToLobbyButtonClick();
        });
    leaveRoomBtnGameObjectInSettings->addIcon("icons/exit");
}

TextButton& SettingsPanel::addButton(std::string name, Caption caption, std::function<void()> onClick) {
    return *extraButtons_.emplace_back(
        &content_->add<TextButton>(std::move(name), {.size = theme::halfButton, .anchor = Anchor::Top}, ui_,
                                   ButtonKind::Secondary, std::move(caption), std::move(onClick)));
}

void SettingsPanel::layOut() {
    constexpr float columnX = (theme::rowWidth - theme::halfButton.x) / 2;
    int placed = 0;
    for (TextButton* button : extraButtons_) {
        if (!button->isActive()) continue;
        // Only active buttons count. Three of them take row 5 left, row 5 right and row 6 left,
        // and `rows` becomes 5 + (3 + 1) / 2 = 7.
        button->setPosition({placed % 2 == 0 ? -columnX : columnX, row(languageRow + 1 + placed / 2).at.y});
        ++placed;
    }
    const int rows = languageRow + 1 + (placed + 1) / 2;
    const float footerHeight = hooks.isInGameScreen() ? tableFooterHeight : accountFooterHeight;
    content_->setSize({theme::dialogWidth, Dialog::titleHeight + static_cast<float>(rows) * rowPitch + footerHeight});
}

void SettingsPanel::OpenCloseSettingsPanel() {
    // Closing needs no login, so a player who has been logged out can still shut the panel.
    if (isOpen_) {
        close();
    } else if (canUseSettings()) {
        open();
    }
}

bool SettingsPanel::canUseSettings() const {
    return account_.profile.isLoggedIn();
}

void SettingsPanel::OpenLanguageSelectionPanel() {
    languageSelectionPanel_.open();
}

void SettingsPanel::open() {
    isOpen_ = true;
    facebookBtnInSettings->label().setCaption(account_.profile.isFacebookLogin() ? "ÇIKIŞ" : "BAĞLAN");
    facebookBtnInSettings->setActive(!hooks.isInGameScreen());
    leaveRoomBtnGameObjectInSettings->setActive(hooks.isInGameScreen());
    layOut();
    root_.setActive(true);
    // Undoes what `close` set; needed also when the panel is opened again before it has faded out.
    root_.setIgnoresInput(false);
    root_.bringToFront();
    // Shares its name with the animation in `close`, so it replaces a closing under way together
    // with the step that would switch the root off.
    tweens_.restart("fade").append(scaleTo(*content_, 1, fadetime)).join(fadeTo(root_, 1, fadetime));
}

void SettingsPanel::close() {
    // A second call does nothing, so a closing under way is not started again.
    if (!std::exchange(isOpen_, false)) return;
    if (languageSelectionPanel_.isOpen()) languageSelectionPanel_.SendItDown();
    // Taps are refused at once, but the root stays active until the fade ends, or nothing would be
    // seen of it.
    root_.setIgnoresInput(true);
    tweens_.restart("fade").append(scaleTo(*content_, 0, fadetime)).join(fadeTo(root_, 0, fadetime)).then([this] {
        root_.setActive(false);
    });
}

}  // namespace vantorra
