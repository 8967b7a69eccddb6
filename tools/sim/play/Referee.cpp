/*
 * Follows one player's client through its matches and reports whatever departs from the rules or
 * from what other clients saw. Events from the table and from the network arrive through hooks,
 * and the scorebook shared by the referees holds the matches and the tally. The first client to
 * reach a moment writes down what it saw, and later ones are compared with that. Stakes and prizes
 * go into the player's ledger as the rules give them, to be audited against the backend once the
 * player is at rest.
 */
#include "sim/play/Referee.h"

#include <array>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "account/Levels.h"
#include "app/Client.h"
#include "sim/World.h"
#include "wire/Backend.h"
#include "wire/Json.h"

namespace vantorra::sim {
namespace {

// Every client's view of every move is written down here, so the numbers are appended to one text, not formatted.

void put(std::string& text, int number) {
    // Room for the longest number: for a 32-bit int, digits10 is 9, and -2147483648 takes 11
    // characters, so to_chars cannot run out of space.
    std::array<char, std::numeric_limits<int>::digits10 + 2> digits{};
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

void put(std::string& text, const PerSeat<int>& numbers) {
    text += '[';
    // The gap is empty before the first number only, which gives "[3 0 1]".
    for (const char* gap = ""; const int number : numbers) {
        text += gap;
        put(text, number);
        gap = " ";
    }
    text += ']';
}

template <class Cards>
void putCards(std::string& text, const Cards& cards) {
    for (const Card card : cards) {
        text += ' ';
        put(text, card.cardID());
    }
}

void put(std::string& text, const PerSeat<CardSet>& hands) {
    for (const CardSet hand : hands) {
        // The bar is written for an empty hand too, so each hand can still be told by its place.
        text += " |";
        putCards(text, hand);
    }
}

// Appends the parts in the order given. The overloads of put have to stand above this template, as
// the one for int would not be found otherwise.
template <class... Parts>
std::string describe(const Parts&... parts) {
    std::string text;
    (put(text, parts), ...);
    return text;
}

/// Written out only for the first client that reaches a position, or for one that sees it otherwise.
std::string describe(const TableStatus& status) {
    std::string desk;
    putCards(desk, status.desk);
    return fmt::format("contract {} by seat {}, trump {}, of {} deals, tricks {}, totals {}, desk{}, hands{}",
                       status.highestBid, status.declarer.index(), static_cast<int>(status.trump), status.deals,
                       describe(status.tricks), describe(status.totals), desk, describe(status.hands));
}

/// The numbers of a position as they lie in memory, which tell positions apart as their descriptions do, and at a
/// fraction of the cost: every client that reaches a position writes it down, and only the first describes it.
std::string keyOf(const TableStatus& status) {
    constexpr char endOfCards = 0x7F;  // above every card
    std::string key;
    key.reserve(sizeof(int) * 4 + sizeof(status.tricks) + sizeof(status.totals) + cardCount + 8);
    const auto putNumber = [&key](const auto& number) {
        // Each number takes a fixed count of bytes and needs no separator. The bytes depend on the
        // machine, so keys are for comparing within one run and not for storing.
        key.append(reinterpret_cast<const char*>(&number), sizeof number);
    };
    const auto putCards = [&key](const auto& cards) {
        for (const Card card : cards) key += static_cast<char>(card.cardID());
        // Without an end mark, the hands {1, 2} and {3} would give the same key as {1} and {2, 3}.
        key += endOfCards;
    };
    // The key must cover the same fields as the description; a field missing here could differ
    // between clients unnoticed.
    for (const int number : {status.highestBid, status.declarer.index(), static_cast<int>(status.trump), status.deals})
        putNumber(number);
    for (const int number : status.tricks) putNumber(number);
    for (const int number : status.totals) putNumber(number);
    putCards(status.desk);
    for (const CardSet hand : status.hands) putCards(hand);
    return key;
}

}  // namespace

// The hooks capture this object's address, so it must stay in place for as long as they can be
// called. The network hooks sit on the player, but the table hooks on his client, so a new client
// needs onLaunched again.
Referee::Referee(Player& player, Scorebook& book)
    : player_(player), book_(book), ledger_(player), xp_(player.client().account.profile.XP) {
    player.http.onSent = [this](const auto& request) { onSent(request); };
    player.http.onServed = [this](const auto& request, const auto& response) { ledger_.onServed(request, response); };
    player.http.onAnswered = [this](const auto& request, const auto&) { ledger_.onAnswered(request); };
    onLaunched();
}

void Referee::onLaunched() {
    TableObserver& observer = player_.client().table.observer;
    observer.dealStarted = [this](int deal) { onDealStarted(deal); };
    observer.moveApplied = [this] { onMoveApplied(); };
    observer.dealScored = [this](const DealOutcome& outcome) { onDealScored(outcome); };
    observer.stakePaid = [this](int stake) { onStakePaid(stake); };
    observer.matchSettled = [this](const MatchOutcome& outcome) { onMatchSettled(outcome); };
    observer.roomError = [this](int code, int) { onRoomError(code); };
    observer.resumedAlone = [this] { onResumedAlone(); };
    observer.masterSwitched = [this] { ++book_.tally.masterSwitches; };
    observer.rejoined = [this] {
        ++book_.tally.rejoins;
        // The match has to be found again first, as witnessPosition compares within it.
        match_ = latestMatchInRoom();
        witnessPosition();
    };
}

void Referee::onKilled() {
    ledger_.onKilled();
}

// Marks the open stake, so that closeEntry does not count a match whose end he missed as a hang.
void Referee::excuseAbsence() {
    if (entry_) entry_->mayBeLost = true;
}

void Referee::audit() {
    // A stake still open at this point is a match that never ended for him, and is reported unless
    // his absence was excused.
    closeEntry();
    if (const auto fault = ledger_.audit()) breach(&Tally::coinMismatches, *fault);
}

void Referee::onDealStarted(int deal) {
    const TableStatus status = player_.client().table.status().value();
    match_ = latestMatchInRoom();
    // The first client at deal 1 opens the match, and the others find it by its equal hands.
    // Different hands mean a new match in the same room. A later deal never opens one, so without
    // a match, witness reports the breach.
    if (deal == 1 && (!match_ || match_->firstHands != status.hands)) {
        if (match_ && !match_->totals && !match_->isResumedAlone) {
            breach(&Tally::divergences, "starts a match in a room whose last one is not over");
        }
        // The address is kept in match_, so the container must not move its elements when it
        // grows.
        match_ =
            &book_.matches.emplace_back(Match{.room = player_.client().rooms.room()->name, .firstHands = status.hands});
        ++book_.tally.matches;
    }
    witness(fmt::format("the start of deal {}", deal), describe(status.totals, status.hands));
}

void Referee::onMoveApplied() {
    // Everybody applies every move; it counts where the master does.
    if (player_.client().rooms.isMaster()) ++book_.tally.moves;
    witnessPosition();
}

void Referee::onDealScored(const DealOutcome& outcome) {
    const auto state = describe(outcome.tricks, outcome.scores, outcome.totals);
    // Counted for the first client to report the score, so a deal seen by four clients counts
    // once.
    if (witness(fmt::format("the score of deal {}", outcome.deal), state)) ++book_.tally.deals;
}

void Referee::onStakePaid(int stake) {
    // A stake left over from an earlier match is judged before the new one replaces it.
    closeEntry();
    entry_ = Entry{stake};
    ledger_.expect(-stake);
}

void Referee::onMatchSettled(const MatchOutcome& outcome) {
    witness("the end of the match", describe(outcome.totals));
    if (!entry_) return breach(&Tally::coinMismatches, "is paid for a match that he has no stake in");

    // Takes the stake out, so a second settlement of the same match is reported as one without a
    // stake.
    const int stake = std::exchange(entry_, std::nullopt)->stake;
    const Award award = book_.mode.rules.settleMatch(outcome.totals, stake)[outcome.ownSeat];
    if (outcome.prize != award.prize || outcome.prizes[outcome.ownSeat] != award.prize || outcome.xp != award.xp) {
        breach(&Tally::coinMismatches, fmt::format("takes {} coins and {} XP where the rules give {} and {}",
                                                   outcome.prize, outcome.xp, award.prize, award.xp));
    }
    // Expects what the rules give, not what the client claims, so a wrong payment shows in the
    // audit as well.
    ledger_.expect(award.prize);
    const int levelBefore = getLevelFromXP(xp_);
    xp_ += award.xp;
    // One bonus is expected, for the level reached, even if the XP carry him over several levels
    // at once.
    if (const int level = getLevelFromXP(xp_); level > levelBefore) ledger_.expect(levelUpBonus(level));

    // The missing match has already been reported by witness above.
    if (!match_) return;
    match_->stake = stake;
    match_->totals = outcome.totals;
    match_->prizes[outcome.ownSeat] = outcome.prize;
    match_->xp[outcome.ownSeat] = outcome.xp;
}

void Referee::onRoomError(int code) {
    ledger_.expect(book_.mode.rules.roomErrorRefund(player_.client().account.remote.GAME_START_COIN));
    // The refund settles this stake, so dropping it here keeps closeEntry from reporting a hang.
    entry_.reset();
    // On a link that has fallen silent, a move's time may well run out before the link's does.
    if (player_.roomLink.isOpen()) breach(&Tally::roomErrors, fmt::format("gets room error {}", code));
}

void Referee::onResumedAlone() {
    ++book_.tally.resumedAlone;
    // Has no first hands to compare. Its flag lets a new match begin in the room although this one
    // may have no totals.
    match_ = &book_.matches.emplace_back(Match{.room = player_.client().rooms.room()->name, .isResumedAlone = true});
}

void Referee::onSent(const wire::HttpRequest& request) {
    ledger_.onSent(request);
    // The ledger sees each request, while uploaded deal records go to the current match, in the
    // order they are sent.
    if (match_ && request.url.ends_with(wire::path::storage)) {
        match_->records.push_back(wire::parseJson(request.body).value()["Content"].text());
    }
}

Match* Referee::latestMatchInRoom() {
    const wire::Room* room = player_.client().rooms.room();
    // Searched from the newest, since a room can have several matches. Without a room the loop
    // does not run, and the result is null.
    for (auto match = book_.matches.rbegin(); room && match != book_.matches.rend(); ++match) {
        if (match->room == room->name) return &*match;
    }
    return nullptr;
}

void Referee::witnessPosition() {
    const auto status = player_.client().table.status();
    if (!status || status->phase != Phase::Play) return;
    int cardsInHands = 0;
    // Each card played lowers this sum by one, so deal and sum name the same moment for every
    // client, as in "deal 2 with 37 cards to go".
    for (const CardSet hand : status->hands) cardsInHands += hand.size();
    std::string moment = "deal ";
    put(moment, status->deal);
    moment += " with ";
    put(moment, cardsInHands);
    moment += " cards to go";
    witness(moment, keyOf(*status), [&] { return describe(*status); });
}

/// True if nobody had got to this moment before.
bool Referee::witness(const std::string& moment, std::string state) {
    // Here the text serves as its own key. It is copied because the description is still needed if
    // this is the first sighting or a mismatch.
    std::string key = state;
    return witness(moment, std::move(key), [&state] { return state; });
}

bool Referee::witness(const std::string& moment, std::string key, const std::function<std::string()>& describe) {
    if (!match_) {
        breach(&Tally::divergences, fmt::format("is at {} of a match that nobody started", moment));
        return false;
    }
    // Leaves an existing sighting untouched, so later clients are all held against the first one,
    // even after a mismatch.
    const auto [first, isFirst] = match_->sightings.try_emplace(moment);
    if (isFirst) {
        first->second = {describe(), player_.name(), std::move(key)};
    } else if (first->second.key != key) {
        breach(&Tally::divergences, fmt::format("sees {} as\n    {}\n  and {} saw it as\n    {}", moment, describe(),
                                                first->second.witness, first->second.state));
    }
    return isFirst;
}

void Referee::closeEntry() {
    // Does nothing if no stake is open, so it can be called before each new stake and at each
    // audit.
    if (entry_ && !entry_->mayBeLost) breach(&Tally::hangs, "paid for a match whose end he never saw");
    entry_.reset();
}

// The first argument picks the counter of the tally that this breach belongs to. The trace gets
// the breach as well, so it can be read among the events around it.
void Referee::breach(int Tally::*kind, const std::string& what) {
    player_.world().trace(player_.name(), "BREACH: " + what);
    book_.tally.breach(kind,
                       fmt::format("at {:.2f} s, {} {}", player_.world().elapsed().count(), player_.name(), what));
}

}  // namespace vantorra::sim
