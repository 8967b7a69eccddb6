#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

namespace vantorra {

/// Preferences kept in a file as one flat JSON object. A thread of its own does the writing, so that no frame
/// waits for the disk, except for a flush; the destructor waits for the last change. The file is always replaced
/// whole, and never by an older version than it holds.
class PreferenceFile {
public:
    /// A damaged file is set aside (see `setAside`), and the preferences start empty.
    PreferenceFile(std::filesystem::path file, const Log& log);

    Preferences& preferences() { return values; }

private:
    Preferences::Entries load() const;
    void queue(const Preferences::Entries& entries);
    void writeChanges(const std::stop_token& stop);
    /// Writes the latest version, unless the file holds it already.
    void writeLatest();

    std::filesystem::path file;
    const Log& log;
    Preferences values;

    /// Held while the file is written, and taken before `mutex`.
    std::mutex diskMutex;
    std::uint64_t writtenVersion = 0;

    std::mutex mutex;
    std::condition_variable_any changed;
    Preferences::Entries latest;
    std::uint64_t latestVersion = 0;
    bool isWriterDue = false;
    std::jthread writer;
};

}  // namespace vantorra
