#pragma once

#include <string>

#include "server/store/Database.h"

namespace vantorra::server {

/// The server's database in `dataFolder` (in memory for an empty name), with its tables made if it is new.
/// Throws `std::runtime_error` for a file that is no such database, or was written by a later version.
Database openDatabase(const std::string& dataFolder);

}  // namespace vantorra::server
