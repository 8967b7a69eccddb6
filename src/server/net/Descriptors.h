#pragma once

#include <sys/resource.h>

namespace vantorra::server {

/// Every connection takes a descriptor, and the usual soft limit is about a thousand: this lifts it to the hard one.
inline void allowManyConnections() {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return;
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

}  // namespace vantorra::server
