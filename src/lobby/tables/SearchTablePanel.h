#pragma once

#include <string>
#include <vector>

#include "account/ChangeSignal.h"
#include "account/ui/Dialog.h"
#include "lobby/tables/TableChoices.h"

namespace vantorra {

class AccountDataScript;
class ChoiceRow;
class ListView;
class ModeRow;

/// A table that a search has found.
struct FoundTable {
    std::string roomName;
    int players = 0;
    int seats = 0;
    int deals = 0;
    int stake = 0;
};

struct SearchActions {
    std::function<void()> search;
    std::function<void()> playNow;
    std::function<void(const FoundTable&)> join;
};

/// The dialog with the search's filters and its results, whose rows are named "0", "1", ...
class SearchTablePanel : public Dialog {
public:
    SearchTablePanel(NodeSetup setup, Ui& ui, AccountDataScript& account, SearchActions actions);

    /// Any stake, any number of deals, and no results.
    void reset(GameMode mode);
    void chooseHighestBand();
    GameMode mode() const;
    StakeBand band() const;

    void showSearching();
    void showTables(const std::vector<FoundTable>& tables);
    void showFailure();
    void ClearSearchTableResult();

private:
    void AddFilterPrices();
    void addRow(std::string name, const FoundTable& table);

    Ui& ui_;
    const AccountDataScript& account_;
    SearchActions actions_;
    ModeRow& mode_;
    ChoiceRow& stake_;
    /// Shown only: the number of deals is no part of a search.
    ChoiceRow& deals_;
    ListView& results_;

    /// What `stake_` steps through.
    std::vector<StakeBand> bands_;
    Subscription balanceWatch_;
};

}  // namespace vantorra
