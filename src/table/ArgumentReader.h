#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "rules/Deck.h"
#include "wire/Value.h"

namespace vantorra {

/// Reads a peer's arguments in order. A value of the wrong type, length or range marks the whole message as bad and
/// reads as a harmless one, so a decoder can run to its end and ask `isComplete` once.
class ArgumentReader {
public:
    struct Range {
        int lowest = std::numeric_limits<int>::min();
        int highest = std::numeric_limits<int>::max();
    };

    ArgumentReader(const wire::Value::Array& arguments, int seatCount) : arguments_(arguments), seatCount_(seatCount) {}

    int number() { return number(Range{}); }
    int number(Range range) { return toNumber(next(), range); }
    std::vector<int> numbers(int count, Range range);
    bool flag() { return toFlag(next()); }
    std::string text();
    /// A text or null that nobody reads.
    void skipText();

    Seat seat() { return Seat(number({0, seatCount_ - 1})); }
    /// These two have four entries at every table.
    PerSeat<int> numberPerSeat(Range range);
    PerSeat<bool> flagPerSeat();
    Deck deck();

    /// For what only the decoder can judge.
    void require(bool isSound) { isSound_ = isSound_ && isSound; }
    /// Whether every argument has been read, and all were sound.
    bool isComplete() const { return isSound_ && position_ == arguments_.size(); }

private:
    const wire::Value& next();
    const wire::Value& nextArray(int count);
    int toNumber(const wire::Value& value, Range range);
    bool toFlag(const wire::Value& value);

    const wire::Value::Array& arguments_;
    int seatCount_;
    std::size_t position_ = 0;
    bool isSound_ = true;
    wire::Value missing_;
};

}  // namespace vantorra
