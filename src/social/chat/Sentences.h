#pragma once

#include <optional>

#include "account/ui/Label.h"

// What can be said at a table. A sentence travels as its page and its place there, so neither may ever change.
namespace vantorra {

inline constexpr int sentencePages = 4;

int sentenceCount(int page);
/// In the reader's own language. Nothing for a page or a place that does not exist.
std::optional<Caption> sentence(int page, int sentenceID);

}  // namespace vantorra
