/*
 * Builds a log sink that writes through a size-limited spdlog file logger.
 */
#include "platform/desktop/LogFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace vantorra {
namespace {

// 2 << 20 is 2,097,152 bytes, so with one older file the logs take about 4 MiB at most.
constexpr std::size_t maxFileBytes = std::size_t{2} << 20;
constexpr std::size_t olderFiles = 1;

spdlog::level::level_enum levelOf(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return spdlog::level::info;
        case Log::Level::Warning: return spdlog::level::warn;
        case Log::Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

Log::Sink logToFile(const std::filesystem::path& file) {
    auto logger = std::make_shared<spdlog::logger>(
        "", std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), maxFileBytes, olderFiles));
    // Info is the lowest level `levelOf` returns, so every line is flushed and survives a crash.
    logger->flush_on(spdlog::level::info);
    // The sink shares ownership of the logger, which keeps the file open while a copy of the sink
    // lives.
    return [logger](Log::Level level, std::string_view line) { logger->log(levelOf(level), line); };
}

}  // namespace vantorra
