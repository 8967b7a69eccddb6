#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Private messages and the rows of the cloud functions are fields joined by "/", and read by position.
namespace vantorra {

using Fields = std::vector<std::string>;

/// Always at least one field; empty ones are kept.
Fields splitFields(std::string_view text, char separator = '/');

/// A "/" inside a field becomes "-", so that no name can shift the fields after it.
std::string joinFields(std::initializer_list<std::string_view> fields);

}  // namespace vantorra
