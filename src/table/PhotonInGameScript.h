#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "table/ArgumentReader.h"
#include "table/GameLogicManager.h"
#include "table/TableMessages.h"

namespace vantorra {

struct TableLayout;
struct VariantRules;

/// What a variant is called, and the numbers in which its table differs.
struct VariantTraits {
    /// Stands before the name of each of its messages.
    std::string_view messagePrefix;
    /// Where its deal records are stored.
    std::string_view recordFolder;
    std::string_view titleKey;
    /// The lowest bid that has to be confirmed.
    std::optional<int> confirmFrom;
};

/// A variant as its tables see it: its rules, and whatever its messages and its seating do differently. There is one
/// for each variant, and it keeps nothing of any table.
class PhotonInGameScript {
public:
    explicit PhotonInGameScript(const VariantTraits& traits) : traits(traits) {}
    virtual ~PhotonInGameScript() = default;

    virtual const VariantRules& rules() const = 0;
    virtual std::unique_ptr<GameLogicManager> makeGameLogic(const GameLogicManager::Setup& setup) const = 0;
    TableLayout layout() const;

    /// The variant's own values at the end of a state block. `game` holds all the others already.
    virtual void writeBlockEnd(wire::Value::Array& /*arguments*/, const Deal&) const {}
    virtual void readBlockEnd(ArgumentReader&, GameState& /*game*/) const {}
    virtual bool isExchange(const HandSlotsToChange&) const { return false; }

    /// The seat that a friend of the master gets if it is free, where the variant keeps one for him.
    virtual std::optional<Seat> seatForFriendOf(Seat /*master*/) const { return std::nullopt; }

    const VariantTraits traits;
};

}  // namespace vantorra
