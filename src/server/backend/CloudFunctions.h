#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wire/Value.h"

namespace vantorra::server {

struct Stores;

/// Runs one of `wire::cloudFunction` for the account. A row's fields are joined by "/", and no field holds one.
std::vector<std::string> runCloudFunction(Stores& stores, const std::string& accountId, std::string_view name,
                                          const wire::Value& parameter);

}  // namespace vantorra::server
