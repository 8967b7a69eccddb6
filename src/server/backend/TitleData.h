#pragma once

#include <functional>
#include <map>
#include <string>

namespace vantorra::server {

/// The remote settings that every login carries to the client.
using TitleData = std::map<std::string, std::string, std::less<>>;

/// Reads a JSON object of settings; a number or a record in it becomes its JSON text.
/// Throws `std::runtime_error`, with one clear line, for a file that is missing or of another form.
TitleData loadTitleData(const std::string& path);

}  // namespace vantorra::server
