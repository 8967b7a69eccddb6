#pragma once

#include <cstdint>

namespace vantorra {

/// How many times this program has asked for heap memory so far, counted by its own global `operator new`.
std::int64_t heapAllocations();

}  // namespace vantorra
