/*
 * Every read goes through next, which moves the position, and then a conversion that hands its
 * check to require. Since require only ever lowers the flag, one bad argument spoils the message
 * for good while the reads after it carry on with substitutes.
 */
#include "table/ArgumentReader.h"

#include <algorithm>

namespace vantorra {

std::vector<int> ArgumentReader::numbers(int count, Range range) {
    const wire::Value& array = nextArray(count);
    std::vector<int> result;
    result.reserve(count);
    for (int index = 0; index < count; ++index) result.push_back(toNumber(array[index], range));
    return result;
}

std::string ArgumentReader::text() {
    const wire::Value& value = next();
    require(value.asString() != nullptr);
    return value.text();
}

void ArgumentReader::skipText() {
    const wire::Value& value = next();
    require(value.isNull() || value.asString() != nullptr);
}

PerSeat<int> ArgumentReader::numberPerSeat(Range range) {
    PerSeat<int> result;
    std::ranges::copy(numbers(maxSeats, range), result.begin());
    return result;
}

PerSeat<bool> ArgumentReader::flagPerSeat() {
    const wire::Value& array = nextArray(maxSeats);
    PerSeat<bool> result;
    // toFlag stands first so that the type of each entry is checked, even for a seat that the
    // table lacks. Such a seat then reads as false: with three seats, a true at index 3 gives
    // false.
    for (const Seat seat : seats(maxSeats)) result[seat] = toFlag(array[seat.index()]) && seat.index() < seatCount_;
    return result;
}

Deck ArgumentReader::deck() {
    // The empty range lets any integer through; deckFromIDs judges the card IDs, and an empty
    // result spoils the message.
    const auto deck = deckFromIDs(numbers(cardCount, {}));
    require(deck.has_value());
    return deck.value_or(Deck{});
}

const wire::Value& ArgumentReader::next() {
    require(position_ < arguments_.size());
    // Past the end the position stays put and the empty missing_ is returned, so a reference is
    // always valid.
    return position_ < arguments_.size() ? arguments_[position_++] : missing_;
}

const wire::Value& ArgumentReader::nextArray(int count) {
    const wire::Value& value = next();
    require(std::ssize(value.items()) == count);
    return value;
}

int ArgumentReader::toNumber(const wire::Value& value, Range range) {
    const auto number = value.asInt();
    require(number && *number >= range.lowest && *number <= range.highest);
    // With the range 0 to 3, a 7 reads as 3 and a non-number as 0, both already marked as bad.
    return std::clamp(number.value_or(0), range.lowest, range.highest);
}

bool ArgumentReader::toFlag(const wire::Value& value) {
    require(value.asBool().has_value());
    return value.asBool().value_or(false);
}

}  // namespace vantorra
