/*
 * Translates refusals to and from their wire names through one table indexed by the enumerator,
 * and holds small helpers that build and check messages.
 */
#include "wire/Protocol.h"

#include <algorithm>
#include <array>

namespace vantorra::wire {
namespace {

// The order must follow `Refusal`, since an index serves as the enumerator in both directions; the
// assertion below compares only the count.
constexpr auto refusalNames = std::to_array<std::string_view>({
    "Malformed",
    "OutOfOrder",
    "NotSignedIn",
    "UserLimit",
    "TooMany",
    "RoomExists",
    "RoomNotFound",
    "RoomFull",
    "NoMatch",
    "NotMaster",
});
static_assert(refusalNames.size() == static_cast<std::size_t>(Refusal::NotMaster) + 1);

}  // namespace

std::string_view nameOf(Refusal refusal) {
    return refusalNames[static_cast<std::size_t>(refusal)];
}

Refusal refusalNamed(std::string_view name) {
    const auto found = std::ranges::find(refusalNames, name);
    return found == refusalNames.end() ? Refusal::Malformed : static_cast<Refusal>(found - refusalNames.begin());
}

Value message(std::string_view op, Value::Object members) {
    // An "op" already among the members is replaced.
    members.insert_or_assign("op", op);
    return members;
}

bool isName(const Value& value) {
    return !value.text().empty() && value.text().size() <= maxNameBytes;
}

}  // namespace vantorra::wire
