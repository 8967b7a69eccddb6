/*
 * Loads the preferences once, then saves each change from a writer thread. A change copies the
 * entries and raises a version under the mutex; the writer, or a flush on the caller's thread,
 * writes the newest copy if the file is behind it.
 */
#include "platform/desktop/PreferenceFile.h"

#include <utility>

#include "platform/desktop/Files.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

// All or nothing: a single value that is neither an integer nor a string makes the whole file
// count as damaged.
std::optional<Preferences::Entries> parseEntries(std::string_view text) {
    const auto json = wire::parseJson(text);
    if (!json || !json->asObject()) return std::nullopt;
    Preferences::Entries entries;
    for (const auto& [key, value] : json->members()) {
        if (const auto number = value.asInt()) {
            entries.emplace(key, *number);
        } else if (value.asString()) {
            entries.emplace(key, value.text());
        } else {
            return std::nullopt;
        }
    }
    return entries;
}

std::string toText(const Preferences::Entries& entries) {
    wire::Value::Object json;
    for (const auto& [key, value] : entries) {
        json.emplace(key, std::visit([](const auto& held) { return wire::Value(held); }, value));
    }
    return wire::toJson(std::move(json)) + '\n';
}

}  // namespace

// The writer is declared last, so it starts when all it uses exists, and it is stopped and joined
// before any of that is destroyed.
PreferenceFile::PreferenceFile(std::filesystem::path file, const Log& log)
    : file(std::move(file)),
      log(log),
      values(
          load(), [this](const Preferences::Entries& entries) { queue(entries); }, [this] { writeLatest(); }),
      writer([this](const std::stop_token& stop) { writeChanges(stop); }) {}

Preferences::Entries PreferenceFile::load() const {
    const auto text = readFile(file);
    if (!text) return {};
    if (auto entries = parseEntries(*text)) return std::move(*entries);

    log.warning("The preferences were damaged and are set aside as {}", setAside(file).string());
    return {};
}

void PreferenceFile::queue(const Preferences::Entries& entries) {
    const std::lock_guard lock(mutex);
    latest = entries;
    ++latestVersion;
    // Changes that come before the writer wakes are merged into one write of the latest entries.
    isWriterDue = true;
    changed.notify_one();
}

void PreferenceFile::writeChanges(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true if a write is due, so the last change is
    // written before the loop ends.
    while (changed.wait(lock, stop, [this] { return isWriterDue; })) {
        isWriterDue = false;
        // writeLatest() takes this mutex itself, after the disk's; keeping it here would deadlock.
        lock.unlock();
        writeLatest();
        lock.lock();
    }
}

void PreferenceFile::writeLatest() {
    const std::lock_guard disk(diskMutex);
    Preferences::Entries entries;
    std::uint64_t version = 0;
    {
        const std::lock_guard lock(mutex);
        if (latestVersion == writtenVersion) return;
        entries = latest;
        version = latestVersion;
    }
    try {
        replaceFile(file, toText(entries));
        // Set only after the file is replaced, so that after a failure the next call tries again.
        writtenVersion = version;
    } catch (const std::system_error& error) {
        log.error("The preferences are not saved: {}", error.what());
    }
}

}  // namespace vantorra
