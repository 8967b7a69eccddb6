/*
 * Lets a player set mode, stake, deals, privacy and chat, and reads them back as terms. The rows
 * hold positions rather than values, so terms looks the stake and the deals up in the lists behind
 * the captions. The offered stakes depend on the balance and are rebuilt on reset, and on account
 * changes while the dialog is open.
 */
#include "lobby/tables/OpenTablePanel.h"

#include "account/AccountDataScript.h"
#include "account/text/SceneKeys.h"
#include "account/ui/Ui.h"
#include "lobby/tables/ChoiceRows.h"
#include "lobby/tables/TableChoices.h"

namespace vantorra {
namespace {

constexpr Vec2 panelSize{theme::dialogWidth, 860};
constexpr Place createButton{{0, -96}, {440, 90}, Anchor::Bottom};

constexpr Place row(int index) {
    // The offset grows by 112 a row: row 0 is at 172 and row 4 at 620.
    constexpr float firstY = 172;
    constexpr float pitch = 112;
    return {{0, firstY + static_cast<float>(index) * pitch}, {theme::rowWidth, theme::rowHeight}, Anchor::Top};
}

std::vector<Caption> numbers(const Ui& ui, const auto& values) {
    std::vector<Caption> captions;
    captions.reserve(std::size(values));
    // The value is captured by copy, since the caption outlives the loop and formats the number
    // when it is evaluated.
    for (const int value : values) captions.emplace_back([&ui, value] { return ui.number(value); });
    return captions;
}

}  // namespace

OpenTablePanel::OpenTablePanel(NodeSetup setup, Ui& ui, AccountDataScript& account, std::function<void()> onCreate)
    : Dialog(std::move(setup), ui, {.title = "rooms.openTable", .size = panelSize}),
      ui_(ui),
      account_(account),
      mode_(content().add<ModeRow>("Mode", row(0), ui, account.remote)),
      stake_(content().add<ChoiceRow>("Stake", row(1), ui, sceneKey::stake)),
      deals_(content().add<ChoiceRow>("Deals", row(2), ui, "EL")),
      privacy_(content().add<StepperRow>("Privacy", row(3), ui, "rooms.table",
                                         [this](int) { SetIsPrivateOnRoom(!isPrivateRoom_); })),
      chat_(content().add<StepperRow>("Chat", row(4), ui, "settings.chat",
                                      [this](int) { SetChatOnRoom(!isChatEnabled_); })),
      balanceWatch_(account.changed.subscribe([this] {
          // A closed dialog can skip the update, since reset rebuilds the stakes before it is
          // shown again.
          if (isOpen()) offerStakes();
      })) {
    content().add<TextButton>("Create", createButton, ui, ButtonKind::Primary, "rooms.openTable", std::move(onCreate));
    deals_.setChoices(numbers(ui, selectableRoundList));
    reset(GameMode::Ihaleli);
}

void OpenTablePanel::reset(GameMode mode) {
    // The new list comes before the choice, so that position 0 refers to the stakes for the
    // current balance.
    offerStakes();
    mode_.choose(mode);
    stake_.choose(0);
    deals_.choose(0);
    SetIsPrivateOnRoom(false);
    SetChatOnRoom(account_.settings.isChatEnabledFromSettings());
}

TableTerms OpenTablePanel::terms() const {
    return {.mode = mode_.chosen(),
            .stake = stakes_.at(stake_.chosen()),
            .deals = selectableRoundList.at(deals_.chosen()),
            .isPrivate = isPrivateRoom_,
            .isChatEnabled = isChatEnabled_};
}

void OpenTablePanel::offerStakes() {
    stakes_ = offeredStakes(account_.profile.BC_COIN, account_.remote);
    // The captions must follow stakes_ in the same order and number. The row keeps its position,
    // not its amount, so the chosen stake can change when the list does.
    stake_.setChoices(numbers(ui_, stakes_));
}

void OpenTablePanel::SetIsPrivateOnRoom(bool isPrivate) {
    isPrivateRoom_ = isPrivate;
    privacy_.show(isPrivate ? "ÖZEL ODA" : "HERKESE AÇIK");
}

void OpenTablePanel::SetChatOnRoom(bool isEnabled) {
    isChatEnabled_ = isEnabled;
    chat_.show(isEnabled ? "AÇIK" : "KAPALI");
}

}  // namespace vantorra
