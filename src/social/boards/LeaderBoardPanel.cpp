/*
 * Shows one board at a time in a dialog and decides when to fetch it again. LoadLeaderBoard()
 * picks the board and either draws the stored standings at once or goes through
 * ReloadLeaderBoard(), whose answer is drawn after a short wait and faded in. Drawing goes by
 * board_ and what the loader holds for it, so stopWaiting() has to drop the pending load and the
 * delayed drawing whenever the board changes.
 */
#include "social/boards/LeaderBoardPanel.h"

#include "account/PlayerProfile.h"
#include "account/ui/Controls.h"
#include "account/ui/ListView.h"
#include "account/ui/Ui.h"
#include "social/boards/BoardRow.h"

namespace vantorra {
namespace {

constexpr float listWidth = 604;
constexpr Place tabsPlace{{0, 150}, {listWidth, theme::touchSize}, Anchor::Top};
constexpr float listTop = 206;
constexpr Place ownRowPlace{{0, -74}, {listWidth, BoardRow::fixedHeight}, Anchor::Bottom};

/// The friends' board shows its three medals even if nobody holds them.
constexpr int leastFriendRows = 3;
constexpr Seconds globalBoardDelay = 1500ms;
constexpr Seconds friendBoardDelay = 100ms;
constexpr Seconds fadeIn = 1s;
constexpr float idleTabsAlpha = 0.35f;

/// Down to the player's own row, if there is one; the list takes what the screen gives or takes.
constexpr Place listPlace(bool hasOwnRow) {
    // The player's row is 80 high around a centre 74 above the bottom, so it reaches up to 114,
    // and 146 leaves a gap of 32 above it.
    return between(listTop, hasOwnRow ? 146 : 30, listWidth);
}

}  // namespace

LeaderBoardPanel::LeaderBoardPanel(NodeSetup setup, Ui& ui, LeaderBoardLoader& loader, const PictureSources& pictures,
                                   LeaderBoardHooks hooks)
    // As tall as the screen allows: a tall phone shows more rows.
    : Dialog(std::move(setup), ui, {.title = "lobby.leaders", .size = {theme::dialogWidth, tallest(ui)}}),
      ui_(ui),
      loader_(loader),
      pictures_(pictures),
      hooks_(std::move(hooks)),
      tabs_(content().add<Tabs>("Tabs", tabsPlace, ui,
                                std::vector<Caption>{"social.allTime", "social.weekly", "social.friendsBoard"},
                                [this](int tab) { LoadLeaderBoard(static_cast<Board>(tab)); })),
      questionMark_(content().add<IconButton>("QuestionMark", {.at = {56, 58}, .anchor = Anchor::TopLeft}, ui,
                                              IconKind::Plain, "icons/question", hooks_.OnClickQuestionMark)),
      list_(content().add<ListView>("Board", listPlace(true), ui, [this] { ReloadLeaderBoard(); })),
      playerParent(content().add("playerParent", ownRowPlace)) {}

void LeaderBoardPanel::LoadLeaderBoard(Board board) {
    board_ = board;
    tabs_.select(static_cast<int>(board));
    questionMark_.setActive(board == Board::Weekly);
    list_.setPlace(listPlace(board != Board::Friends));
    open();
    // Only the all-time board is drawn from stored standings. The weekly and friends' boards are
    // fetched each time they are chosen.
    if (board != Board::AllTime || !loader_.standings(board)) return ReloadLeaderBoard();
    // A load begun for another board would otherwise still answer, and redraw this one.
    stopWaiting();
    drawBoard();
}

void LeaderBoardPanel::ReloadLeaderBoard() {
    stopWaiting();
    // The tabs are shut only while a global board that already has standings is refreshed. During
    // a first load they stay usable, and choosing another one drops that load.
    if (board_ != Board::Friends && loader_.standings(board_)) setTabsInUse(false);
    list_.showLoading();
    playerParent.destroyChildren();
    loader_.LoadLeaderBoardFromCloud(board_, [this](bool isLoaded) { onAnswer(isLoaded); });
}

void LeaderBoardPanel::onAnswer(bool isLoaded) {
    if (!isLoaded) {
        // The earlier standings survive a failed load and are drawn again below, so the hook tells
        // of the failure. Without any, the list shows its own message.
        if (isOpen() && loader_.standings(board_)) hooks_.onReloadFailed();
        return drawBoard();
    }
    // The standings are already stored by now and only the drawing waits. The wait belongs to
    // tasks_, so stopWaiting() can drop it.
    tasks_.after(board_ == Board::Friends ? friendBoardDelay : globalBoardDelay, [this] { DofadeLeaderBoardPanel(); });
}

void LeaderBoardPanel::DofadeLeaderBoardPanel() {
    drawBoard();
    // The two containers are faded and not the single rows, so this works for any number of rows,
    // including none.
    for (Node* part : {&list_.rows(), &playerParent}) {
        part->setAlpha(0);
        fades_.play(fadeTo(*part, 1, fadeIn));
    }
}

void LeaderBoardPanel::stopWaiting() {
    loader_.cancel();
    tasks_.stopAll();
    // A cancelled load never calls onAnswer(), so tabs that were shut for it have to be opened
    // here.
    setTabsInUse(true);
}

void LeaderBoardPanel::setTabsInUse(bool isInUse) {
    tabs_.setIgnoresInput(!isInUse);
    tabs_.setAlpha(isInUse ? 1 : idleTabsAlpha);
}

void LeaderBoardPanel::drawBoard() {
    setTabsInUse(true);
    playerParent.destroyChildren();
    const auto& standings = loader_.standings(board_);
    list_.showMessage(standings ? "social.emptyBoard" : "common.loadFailed");
    if (!standings) return;
    drawEntries(*standings);
    if (board_ != Board::Friends) drawOwnRow(*standings);
}

void LeaderBoardPanel::drawEntries(const Standings& standings) {
    const int entries = static_cast<int>(standings.entries.size());
    // One friend gives three rows, two of them blank, while a global board with one entry gives
    // one row. Both are capped at the size of their board. std::clamp needs friendLeaderboardSize
    // to be no less than leastFriendRows.
    const int rows = board_ == Board::Friends ? std::clamp(entries, leastFriendRows, wire::friendLeaderboardSize)
                                              : std::min(entries, wire::globalLeaderboardSize);
    for (int place = 0; place < rows; ++place) {
        auto& row = list_.addRow<BoardRow>(std::to_string(place + 1), BoardRow::fixedHeight, ui_, place);
        if (place >= entries) continue;
        const LeaderBoardsProperties& entry = standings.entries[place];
        // Both handlers copy the entry, because a later load may replace the standings while these
        // rows are still on screen.
        row.fill(
            entry, [this, entry] { return boardName(entry, ui_); }, pictures_,
            [this, entry] { hooks_.LoadLeaderBoardsPlayer(entry); });
    }
}

void LeaderBoardPanel::drawOwnRow(const Standings& standings) {
    const PlayerProfile& profile = pictures_.profile;
    // The weekly figure comes from the answer, and is 0 for an unranked player. The all-time board
    // takes the coins from the profile, so the row shows what he has now.
    const LeaderBoardsProperties own{{.PlayFabID = profile.PLAYFAB_ID},
                                     board_ == Board::Weekly ? standings.ownWeeklyGold.value_or(0) : profile.BC_COIN};
    // The row is filled even without a place, so an unranked player sees a dash for his rank and
    // can still press it.
    playerParent.add<BoardRow>("PLAYER", fillParent(), ui_, standings.ownPlace)
        .fill(own, verbatim(profile.LABEL_DISPLAY_NAME), pictures_, hooks_.LoadMyInfo);
}

}  // namespace vantorra
