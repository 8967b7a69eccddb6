#pragma once

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vantorra::server {

/// Hands the heap's free pages back to the system where the allocator can: what a crowd of links freed, scattered
/// between the blocks of those that stay, otherwise stays resident.
inline void handBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace vantorra::server
