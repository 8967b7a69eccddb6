/*
 * Runs a search for open tables from the filters to the seat. A search waits until a room being
 * left is gone, pauses for `searchDelay`, sends the query, and ends when a listing arrives, the
 * connection drops or the request is refused. `searchingRooms_` covers the whole time from the
 * pause to the answer, while `askedMode_` is set only once the query is about to go out; endSearch
 * clears both together with the pending tasks. Picking a result leads to the matchmaker, by way of
 * a warning if the stake is high for the balance.
 */
#include "lobby/tables/TableSearch.h"

#include "account/AccountDataScript.h"
#include "account/ui/MessageDialog.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "lobby/Matchmaker.h"
#include "lobby/tables/SearchTablePanel.h"
#include "lobby/view/LobbyNotices.h"
#include "platform/device/Log.h"
#include "platform/services/RoomClient.h"

namespace vantorra {
namespace {

constexpr Seconds searchDelay = 1s;
constexpr std::size_t mostRows = 21;

/// Other clients wrote these properties: a table that they describe badly is left out.
std::vector<FoundTable> readTables(const std::vector<wire::RoomListing>& listings, GameMode mode) {
    std::vector<FoundTable> tables;
    for (const wire::RoomListing& listing : listings) {
        const auto stake = listing.property(roomKey::stake).asInt();
        const auto deals = listing.property(roomKey::deals).asInt();
        // Both properties have to be readable as numbers. Once `mostRows` tables are collected,
        // the remaining listings are passed over.
        if (stake && deals && tables.size() < mostRows)
            tables.push_back({listing.name, listing.playerCount, maxPlayersOnRoom(mode), *deals, *stake});
    }
    return tables;
}

}  // namespace

TableSearch::TableSearch(Ui& ui, const Log& log, RoomClient& rooms, AccountDataScript& account, Matchmaker& matchmaker,
                         LobbyNotices& notices)
    : ui_(ui),
      log_(log),
      rooms_(rooms),
      account_(account),
      matchmaker_(matchmaker),
      notices_(notices),
      panel_(ui.add<SearchTablePanel>(
          Layer::Dialogs, "searchTablePanel", account,
          SearchActions{.search = [this] { SearchTable(false); },
                        .playNow = [this] { PlayNow(); },
                        .join = [this](const FoundTable& table) { JoinSelectedRoom(table); }})),
      highPriceWarning_(ui.add<MessageDialog>(Layer::Dialogs, "SearchRoomHighPriceWarningPanel")),
      errorNotification_(ui.add<NotificationPanel>(
          Layer::Banners, "searchTableErrorNotification",
          BannerLook{.text = sceneKey::searchFailed, .icon = "icons/warning", .waitTime = 4s})),
      tasks_(ui.engine) {
    panel_.onDismiss = [this] { close(); };
    // Registered last, when the panel and the other members that the callbacks use are in place.
    // The destructor takes the listener out again, since the room client is only referenced here
    // and not owned.
    rooms_.addListener(*this);
}

TableSearch::~TableSearch() {
    rooms_.removeListener(*this);
}

Dialog& TableSearch::searchTablePanel() const {
    return panel_;
}

void TableSearch::InitDefaultRoomProperties_SearchRoom(GameMode mode) {
    if (account_.profile.BC_COIN < account_.remote.MIN_START_COIN) return notices_.showNeedMoreCoins();
    // Clears the flag of a search still running; otherwise SearchTable would take the new search
    // for a repeat and return early.
    endSearch();
    panel_.reset(mode);
    // The panel has to be open before the next call, which does nothing for a closed one.
    panel_.open();
    SearchAfterConnectedToMaster();
}

void TableSearch::close() {
    endSearch();
    highPriceWarning_.SendItDown();
    panel_.SendItDown();
}

void TableSearch::SearchAfterConnectedToMaster() {
    if (!panel_.isOpen()) return;
    panel_.showSearching();
    // Leaving a room takes time, and a search needs the master connection. If the wait ends in
    // some other state than being on the master, SearchTable reports the failure.
    tasks_.restart("SearchAfterConnectedToMaster")
        .when([this] { return rooms_.state() != RoomClient::State::Leaving; }, [this] { SearchTable(false); });
}

void TableSearch::SearchTable(bool overRideSearch) {
    if (!rooms_.isOnMaster()) return fail();
    // Sets the flag and tests its old value in one step. A repeated call returns here, before
    // `overRideSearch` can move the band, and leaves the running search alone.
    if (std::exchange(searchingRooms_, true)) return;
    if (overRideSearch) panel_.chooseHighestBand();
    panel_.showSearching();
    tasks_.after(searchDelay, [this] { SearchForRoom(); });
}

void TableSearch::SearchForRoom() {
    // The filters are read now and not when the search was started, so a change made during the
    // delay still counts.
    const auto [low, high] = panel_.band();
    const wire::RoomQuery query = searchQuery(panel_.mode(), low, high, account_.remote);
    log_.info("sqlLobby-->{}", query.lobby);
    log_.info("sqlLobbyFilter--->{}", query.filter);
    // Set before the request is made, because onRoomList drops any listing that arrives while this
    // is empty.
    askedMode_ = panel_.mode();
    if (!rooms_.requestRoomList(query)) fail();
}

void TableSearch::onRoomList(const std::vector<wire::RoomListing>& listings) {
    if (!askedMode_) return;
    // The tables are read before endSearch, which empties `askedMode_`. The seat count has to come
    // from the variant that was asked for, not from the one the panel shows by now.
    panel_.showTables(readTables(listings, *askedMode_));
    endSearch();
}

void TableSearch::onDisconnected() {
    // Without a search under way a lost connection shows no failure here.
    if (searchingRooms_) fail();
}

void TableSearch::fail() {
    endSearch();
    panel_.showFailure();
    errorNotification_.show();
}

void TableSearch::endSearch() {
    // Stops both the wait for the room to be left and the delayed request, so that a closed panel
    // sends no query later.
    tasks_.stopAll();
    searchingRooms_ = false;
    askedMode_.reset();
}

void TableSearch::JoinSelectedRoom(const FoundTable& table) {
    if (!matchmaker_.checkPlayerProperties("searchTable")) return;
    // The name is copied, because the confirm button runs this after the function has returned,
    // when `table` may no longer exist. The copy also outlives the clearing of the results in
    // JoinSelectedRoomDirectly.
    const auto join = [this, roomName = table.roomName] { JoinSelectedRoomDirectly(roomName); };
    if (!isHighStake(table.stake, account_.profile.BC_COIN, account_.remote)) return join();
    highPriceWarning_.show({.text =
                                [this, stake = table.stake] {
                                    return fmt::format(fmt::runtime(ui_.text("rooms.highStake")), ui_.number(stake));
                                },
                            .icon = "icons/warning",
                            .confirm = "rooms.join",
                            .onConfirm = join,
                            .cancel = "common.cancel"});
}

void TableSearch::JoinSelectedRoomDirectly(const std::string& roomName) {
    panel_.ClearSearchTableResult();
    matchmaker_.joinTable(roomName, Matchmaker::JoinSource::Search);
}

void TableSearch::PlayNow() {
    close();
    matchmaker_.JoinRandomRoom(panel_.mode());
}

}  // namespace vantorra
