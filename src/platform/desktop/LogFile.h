#pragma once

#include <filesystem>

#include "platform/device/Log.h"

namespace vantorra {

/// Writes to `file`, keeping one older file beside it once it has grown large. Any thread may use the sink.
Log::Sink logToFile(const std::filesystem::path& file);

}  // namespace vantorra
