#pragma once

#include <functional>

#include "account/ui/Dialog.h"
#include "platform/engine/Tasks.h"
#include "social/Portrait.h"
#include "social/boards/LeaderBoardLoader.h"

namespace vantorra {

class ListView;
class Tabs;

struct LeaderBoardHooks {
    std::function<void(const PlayerIdentity&)> LoadLeaderBoardsPlayer;
    std::function<void()> LoadMyInfo;
    std::function<void()> OnClickQuestionMark;
    /// A reload has failed, and the older board is on show.
    std::function<void()> onReloadFailed;
};

/// The three leaderboards, a tab each. Rows are named by their place, from 1; the player's own, below, is "PLAYER".
class LeaderBoardPanel : public Dialog {
public:
    LeaderBoardPanel(NodeSetup setup, Ui& ui, LeaderBoardLoader& loader, const PictureSources& pictures,
                     LeaderBoardHooks hooks);

    /// Opens a board's tab. The all-time board is fetched once a login; the others every time.
    void LoadLeaderBoard(Board board);

private:
    void ReloadLeaderBoard();
    void onAnswer(bool isLoaded);
    void DofadeLeaderBoardPanel();
    void stopWaiting();
    void setTabsInUse(bool isInUse);
    void drawBoard();
    void drawEntries(const Standings& standings);
    void drawOwnRow(const Standings& standings);

    Ui& ui_;
    LeaderBoardLoader& loader_;
    PictureSources pictures_;
    LeaderBoardHooks hooks_;
    Tabs& tabs_;
    Node& questionMark_;
    ListView& list_;
    Node& playerParent;
    Tasks tasks_{*this};
    Tweens fades_{*this};
    Board board_ = Board::AllTime;
};

}  // namespace vantorra
