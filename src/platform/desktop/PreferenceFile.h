#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

namespace vantorra {

/// Preferences kept in a file as one flat JSON object. A thread of its own does the writing, so that no frame
/// waits for the disk; the destructor waits for the last change.
class PreferenceFile {
public:
    /// A damaged file is set aside as "<file>.damaged", and the preferences start empty.
    PreferenceFile(std::filesystem::path file, const Log& log);

    Preferences& preferences() { return values; }

private:
    Preferences::Entries load() const;
    void queue(const Preferences::Entries& entries);
    void writeChanges(const std::stop_token& stop);

    std::filesystem::path file;
    const Log& log;
    Preferences values;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<Preferences::Entries> unwritten;
    std::jthread writer;
};

}  // namespace vantorra
