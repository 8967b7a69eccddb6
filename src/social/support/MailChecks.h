#pragma once

#include <string_view>

namespace vantorra {

/// Dot-separated runs of word characters and the signs +-/=?^`{|}~, an "@", and then either a host name that ends in
/// two to four ASCII letters or four numbers of up to three digits. The time it takes is linear in the length.
bool IsValidEmail(std::string_view email);

/// Whether one of the message's words, in any case, is a Turkish swear word.
bool hasBadWord(std::string_view message);

}  // namespace vantorra
