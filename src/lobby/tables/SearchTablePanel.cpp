/*
 * Shows the search filters and the tables found. The filter rows hold positions: the stake
 * position indexes the bands computed from the player's balance, and the owner reads the selection
 * through mode and band. Searching itself happens outside, through the supplied actions, and its
 * progress comes back through showSearching, showTables or showFailure. The bands are rebuilt on
 * reset, and on account changes while the dialog is open.
 */
#include "lobby/tables/SearchTablePanel.h"

#include <fmt/core.h>

#include "account/AccountDataScript.h"
#include "account/text/LocalizationManager.h"
#include "account/text/SceneKeys.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/ListView.h"
#include "account/ui/Ui.h"
#include "lobby/tables/ChoiceRows.h"
#include "platform/device/Locale.h"

namespace vantorra {
namespace {

constexpr auto anyChoice = "FARKETMEZ";

constexpr Vec2 panelSize{theme::dialogWidth, 1150};
constexpr float wellPadding = 10;
/// Below the filters and above the buttons; a short screen takes from it.
constexpr Place resultsArea = between(408, 162, theme::rowWidth - 2 * wellPadding);
constexpr float resultHeight = 100;

constexpr Place filterRow(int index) {
    constexpr float firstY = 154;
    constexpr float pitch = 90;
    return {{0, firstY + static_cast<float>(index) * pitch}, {theme::rowWidth, 78}, Anchor::Top};
}

/// `side` is -1 for the left button and +1 for the right.
constexpr Place footerButton(float side) {
    // Half the difference between row and button width puts the button's outer edge level with the
    // row's. For a row of 700 and a button of 340, the centres lie at -180 and +180, and the outer
    // edges at 350 from the middle.
    return {{side * (theme::rowWidth - theme::halfButton.x) / 2, -82}, theme::halfButton, Anchor::Bottom};
}

/// "2/4 PLAYER - 3 TURN"
std::string describe(const FoundTable& table, const Ui& ui) {
    // Upper-casing takes the language into account, since Turkish turns "i" into "İ" and not "I".
    return fmt::format("{}/{} {} - {} {}", table.players, table.seats, toUpper(ui.text("Oyuncu"), ui.texts.Language()),
                       table.deals, ui.text("EL"));
}

}  // namespace

SearchTablePanel::SearchTablePanel(NodeSetup setup, Ui& ui, AccountDataScript& account, SearchActions actions)
    : Dialog(std::move(setup), ui, {.title = sceneKey::searchTable, .size = panelSize}),
      ui_(ui),
      account_(account),
      actions_(std::move(actions)),
      mode_(content().add<ModeRow>("Mode", filterRow(0), ui, account.remote)),
      stake_(content().add<ChoiceRow>("Stake", filterRow(1), ui, sceneKey::stake)),
      deals_(content().add<ChoiceRow>("Deals", filterRow(2), ui, "EL")),
      results_(content().add<ListView>("Results", resultsArea, ui)),
      balanceWatch_(account.changed.subscribe([this] {
          if (isOpen()) AddFilterPrices();
      })) {
    // The background reaches 10 beyond the list on its sides and is moved to the first place among
    // the siblings, so that the rows lie over it.
    results_.add<Box>("Well", fillParent(-wellPadding), theme::plateBox).setSiblingIndex(0);
    content().add<TextButton>("PlayNow", footerButton(-1), ui, ButtonKind::Secondary, sceneKey::playNow,
                              actions_.playNow);
    content().add<TextButton>("Search", footerButton(+1), ui, ButtonKind::Primary, sceneKey::searchTable,
                              actions_.search);

    // The extra first entry shifts the positions by one: 0 means no preference, and position 1
    // stands for the first entry of selectableRoundList.
    std::vector<Caption> dealCounts{anyChoice};
    for (const int count : selectableRoundList) dealCounts.push_back(verbatim(std::to_string(count)));
    deals_.setChoices(std::move(dealCounts));
    reset(GameMode::Ihaleli);
}

void SearchTablePanel::reset(GameMode mode) {
    // The bands are rebuilt first, so that choosing position 0 applies to the current list.
    AddFilterPrices();
    mode_.choose(mode);
    stake_.choose(0);
    deals_.choose(0);
    ClearSearchTableResult();
}

void SearchTablePanel::AddFilterPrices() {
    bands_ = stakeBands(account_.profile.BC_COIN, account_.remote);
    std::vector<Caption> captions;
    for (const StakeBand band : bands_)
        captions.emplace_back([this, band] { return ui_.number(band.low) + "-" + ui_.number(band.high); });
    // Only the caption of the first band is replaced; its limits stay in bands_, and band returns
    // them for this choice. There has to be at least one band, or front would have nothing to
    // refer to.
    captions.front() = anyChoice;
    stake_.setChoices(std::move(captions));
}

void SearchTablePanel::chooseHighestBand() {
    // With five bands this picks position 4. It relies on the bands being in ascending order.
    stake_.choose(static_cast<int>(bands_.size()) - 1);
}

GameMode SearchTablePanel::mode() const {
    return mode_.chosen();
}

StakeBand SearchTablePanel::band() const {
    // The position is valid because AddFilterPrices replaces the bands and the captions together,
    // one caption to a band.
    return bands_.at(stake_.chosen());
}

void SearchTablePanel::showSearching() {
    results_.showLoading();
}

void SearchTablePanel::showTables(const std::vector<FoundTable>& tables) {
    if (tables.empty()) return results_.showMessage("rooms.noTables");
    // Whatever the list held before, such as the results of an earlier search, goes before the new
    // rows are added.
    ClearSearchTableResult();
    for (std::size_t i = 0; i < tables.size(); ++i) addRow(std::to_string(i), tables[i]);
}

void SearchTablePanel::showFailure() {
    results_.showMessage("common.loadFailed");
}

void SearchTablePanel::ClearSearchTableResult() {
    results_.clear();
}

void SearchTablePanel::addRow(std::string name, const FoundTable& table) {
    auto& row = results_.addRow<Box>(std::move(name), resultHeight, theme::rowBox);
    row.add<CoinAmount>("Stake", {{190, -18}, {336, 36}, Anchor::Left}, ui_, Align::Left).setAmount(table.stake);
    // Both callbacks in this row copy the table, because the vector it came from may be gone when
    // the text is drawn again or the button is pressed.
    row.add<Label>(
        "Players", {{190, 24}, {336, 32}, Anchor::Left}, ui_, [this, table] { return describe(table, ui_); },
        theme::left(theme::captionText));
    row.add<TextButton>("Join", {{-102, 0}, {176, theme::touchSize}, Anchor::Right}, ui_, ButtonKind::Secondary,
                        "rooms.join", [this, table] { actions_.join(table); });
}

}  // namespace vantorra
