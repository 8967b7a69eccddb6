#pragma once

#include <string>
#include <vector>

namespace vantorra::server {

struct Call;
struct Stores;

/// Runs the call's "FunctionName", one of `wire::cloudFunction`, for its account. A row's fields are joined by "/", and
/// no field holds one.
std::vector<std::string> runCloudFunction(Stores& stores, const Call& call);

}  // namespace vantorra::server
