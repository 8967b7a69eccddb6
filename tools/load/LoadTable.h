#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/WebSocketClient.h"
#include "wire/Value.h"

namespace vantorra::load {

using Clock = std::chrono::steady_clock;

inline constexpr int seatCount = 4;
/// One account a seat. A few tables share the same four, which the server cannot turn to its advantage.
using Tickets = std::array<std::string, seatCount>;
/// The tables that share an account's links: as many as the server lets one account sign in.
inline constexpr int tablesPerAccount = 8;

/// A room of four links that carry what real players do: their properties, the seating, pings, and moves in turn. Or
/// four players in the lobby, who only ping.
class LoadTable {
public:
    /// Each move's time from its sending to its sender's own copy goes into `echoes`.
    LoadTable(WebSocketClient& sockets, const LinkAddress& address, const Tickets& tickets,
              std::vector<Clock::duration>& echoes, bool isInLobby);
    LoadTable(const LoadTable&) = delete;
    LoadTable& operator=(const LoadTable&) = delete;
    ~LoadTable();

    /// All four are in the room (or the lobby), or never will be.
    bool isSettled() const { return seatedLinks() == seatCount || !fault_.empty(); }
    int seatedLinks() const;
    /// The first thing that went wrong.
    const std::string& fault() const { return fault_; }

    void move();
    /// Whether each echo sets off the next move.
    void setFlatOut(bool isFlatOut) { isFlatOut_ = isFlatOut; }
    void keepAlive(Clock::time_point now);

    std::int64_t movesSent() const { return movesSent_; }
    /// Those that reached all four.
    std::int64_t movesDelivered() const;

private:
    struct Seat {
        std::shared_ptr<WebSocket> socket;
        bool isIn = false;  ///< in the room, or welcomed to the lobby
        int actor = 0;
        Clock::time_point lastSent;
        std::deque<Clock::time_point> movesInFlight;
        std::int64_t movesReceived = 0;
    };

    void connect(int seat);
    void handle(int seat, const Link::Event& event);
    void greet(int seat);
    void ping(Seat& seat);
    void takeSeat(int seat, const wire::Value& joined);
    void receiveMove(Seat& seat, const wire::Value& call);
    void fail(const std::string& reason);
    static void send(Seat& seat, const wire::Value& message);

    WebSocketClient& sockets_;
    const LinkAddress& address_;
    const Tickets& tickets_;
    std::vector<Clock::duration>& echoes_;
    std::array<Seat, seatCount> seats_;
    std::string roomName_;
    std::string fault_;
    std::int64_t movesSent_ = 0;
    bool isFlatOut_ = false;
    bool isInLobby_;
};

}  // namespace vantorra::load
