/*
 * Plays the four clients of one table: it opens their links, answers the server's messages and
 * keeps the counts and echo times that the load run collects. In a room, seat 0 connects alone and
 * creates it; the reply brings the room's name, and only then do the other three connect and join.
 * After that, things move on through socket events, which arrive in handle, and through the
 * owner's calls to move and keepAlive. Nothing is locked, so all of these belong on one thread.
 * Faults are not thrown but noted for the owner to read.
 */
#include "load/LoadTable.h"

#include <algorithm>

#include "wire/Protocol.h"
#include "wire/Rooms.h"

namespace vantorra::load {
namespace {

namespace op = wire::op;
using wire::Value;

/// Keeps the load's rooms away from real players.
constexpr std::string_view gameVersion = "VantorraLoad";
constexpr std::string_view someId = "0123456789ABCDEF";
constexpr std::string_view someName = "Misafir_CDEF";

wire::Properties playerProperties() {
    return {{"BC_COIN", 5000},   {"LEVEL", 1},         {"PLAYFAB_ID", someId},   {"LABEL_DISPLAY_NAME", someName},
            {"LOGIN_TYPE", "1"}, {"FACEBOOK_ID", "?"}, {"DisplayName", someName}};
}

wire::RoomOptions runningMatch() {
    wire::Properties properties{{"C0", 500},           {"C1", 0},         {"C2", 1},      {"C3", 21},
                                {"GAME_MODE", "BIDS"}, {"FINISH_NUM", 1}, {"PRIVATE", 0}, {"TIER", 1},
                                {"GAME_COIN", 500}};
    // Seat 2 fills SEAT2, FIRST_ID_SEAT2, SEAT2_LEVEL and so on. With seven entries a seat, the
    // room carries 37 properties.
    for (int seat = 0; seat < seatCount; ++seat) {
        const std::string key = "SEAT" + std::to_string(seat);
        properties.insert({{key, someId},
                           {"FIRST_ID_" + key, someId},
                           {key + "_PLAYFAB_ID", someId},
                           {key + "_DISPLAY_NAME", someName},
                           {key + "_BC_COIN", "4500"},
                           {key + "_LEVEL", "1"},
                           {key + "_FACEBOOK_ID", "?"}});
    }
    return {seatCount, properties, {"C0", "C1", "C2", "C3", "GAME_MODE", "FINISH_NUM", "GAME_COIN"}, "myLobby"};
}

}  // namespace

LoadTable::LoadTable(WebSocketClient& sockets, const LinkAddress& address, const Tickets& tickets,
                     std::vector<Clock::duration>& echoes, bool isInLobby)
    : sockets_(sockets), address_(address), tickets_(tickets), echoes_(echoes), isInLobby_(isInLobby) {
    for (int seat = 0; seat < (isInLobby ? seatCount : 1); ++seat) connect(seat);
}

LoadTable::~LoadTable() {
    for (const Seat& seat : seats_)
        if (seat.socket) seat.socket->close();
}

int LoadTable::seatedLinks() const {
    return static_cast<int>(std::ranges::count(seats_, true, &Seat::isIn));
}

std::int64_t LoadTable::movesDelivered() const {
    // A move counts once the slowest seat has it: with 7, 7, 6 and 7 received, 6 are delivered.
    return std::ranges::min_element(seats_, {}, &Seat::movesReceived)->movesReceived;
}

void LoadTable::move() {
    constexpr int deckSize = 52;
    // The count rises even if the seat turns out to be empty below, so such a move ends up as
    // lost. Card 6 is played by seat 2 in round 6 / 4 + 1 = 2; as 52 divides by 4, the turns run
    // on evenly into the next deck.
    const auto card = static_cast<int>(movesSent_++ % deckSize);
    const int turn = card % seatCount;
    Seat& seat = seats_[turn];
    if (!seat.isIn) return;
    send(seat, wire::message(op::rpc, {{"method", "PhotonRPCIhaleli_PlayerCardReceived"},
                                       {"args", Value::Array{turn, card, turn + 1, card / seatCount + 1}}}));
    // Must follow send, which has just set this time.
    seat.movesInFlight.push_back(seat.lastSent);
}

void LoadTable::keepAlive(Clock::time_point now) {
    const auto interval = isInLobby_ ? wire::pingInterval : wire::pingIntervalInRoom;
    // Any message resets the time, so only links that have been quiet for the whole interval send
    // a ping.
    for (Seat& seat : seats_)
        if (seat.isIn && now - seat.lastSent >= interval) ping(seat);
}

/// As the game does.
void LoadTable::ping(Seat& seat) {
    send(seat, wire::message(op::ping, {{"t", 0}}));
}

void LoadTable::connect(int seat) {
    // The callback keeps this table's address, so the table must stay where it is, which is also
    // why it cannot be copied.
    seats_[seat].socket = sockets_.connect(address_, [this, seat](const Link::Event& event) { handle(seat, event); });
}

void LoadTable::handle(int seat, const Link::Event& event) {
    if (event.kind == Link::Event::Kind::Opened) return greet(seat);
    if (event.kind == Link::Event::Kind::Closed) {
        seats_[seat].isIn = false;
        return fail("a link closed: " + event.text);
    }
    const Value message = wire::parseJson(event.text).value_or(nullptr);
    const std::string& op = message["op"].text();
    // A welcome seats a player only in the lobby; at a table that takes the joined message, which
    // comes later.
    if (op == op::rpc)
        receiveMove(seats_[seat], message);
    else if (op == op::joined)
        takeSeat(seat, message);
    else if (op == op::welcome && isInLobby_)
        seats_[seat].isIn = true;
    else if (op == op::error)
        fail("the server refused: " + message["code"].text());
}

void LoadTable::greet(int seat) {
    std::vector<Value> messages{
        wire::message(op::hello,
                      {{"protocol", wire::protocolVersion}, {"service", wire::roomsService}, {"version", gameVersion}}),
        wire::message(op::signIn, {{"ticket", tickets_[seat]}}),
        wire::message(op::setPlayer, {{"properties", playerProperties()}}),
    };
    // The name is known by the time seats 1 to 3 get here, since takeSeat stores it before it
    // connects them.
    if (!isInLobby_)
        messages.push_back(seat == 0 ? wire::message(op::create, wire::encode(runningMatch()))
                                     : wire::message(op::join, {{"name", roomName_}}));
    for (const Value& message : messages) send(seats_[seat], message);
}

void LoadTable::takeSeat(int seat, const Value& joined) {
    // An actor of 0 stands for a missing one and leaves the seat empty.
    seats_[seat].actor = joined["actor"].asInt().value_or(0);
    seats_[seat].isIn = seats_[seat].actor != 0;
    // Only the creator's reply opens the other links; their own replies end here.
    if (seat != 0) return;
    roomName_ = joined["room"]["name"].text();
    for (int other = 1; other < seatCount; ++other) connect(other);
}

void LoadTable::receiveMove(Seat& seat, const Value& call) {
    ++seat.movesReceived;
    // Each seat gets a copy of every move, but only the sender's own is timed. One move thus adds
    // four to the received counts and one echo, matched with the oldest move in flight.
    if (call["actor"].asInt() != seat.actor || seat.movesInFlight.empty()) return;
    echoes_.push_back(Clock::now() - seat.movesInFlight.front());
    seat.movesInFlight.pop_front();
    if (isFlatOut_) move();
}

void LoadTable::fail(const std::string& reason) {
    if (fault_.empty()) fault_ = reason;
}

void LoadTable::send(Seat& seat, const Value& message) {
    // Taken before the message is written out as JSON, so the echo time includes that work.
    seat.lastSent = Clock::now();
    seat.socket->send(wire::toJson(message));
}

}  // namespace vantorra::load
