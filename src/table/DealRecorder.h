#pragma once

#include <optional>
#include <string_view>

#include "table/GameDataClass.h"
#include "table/TableServices.h"

namespace vantorra {

class Seating;

/// Every client records the deals that it sees from their start, since any of them may be the master at the end.
/// A deal that was entered halfway is not recorded.
class DealRecorder {
public:
    DealRecorder(const TableServices& services, const Seating& seating, std::string_view folder);

    void startDeal(const Deal& deal, Seat firstSpeaker);
    void addBid(const Bidding& bidding, int code);
    void closeBidding();
    void addTrick(const CompletedTrick& trick);
    /// The master uploads the record.
    void finishDeal(const Deal& deal);

private:
    PerSeat<bool> bots() const;

    const RoomClient& rooms_;
    const AccountDataScript& account_;
    FireBaseManager& firebase_;
    const Seating& seating_;
    std::string_view folder_;
    std::optional<GameDataClass> gameDataClass_;
};

}  // namespace vantorra
