#include "platform/device/Preferences.h"

#include <utility>

namespace vantorra {
namespace {

template <class T>
const T* find(const Preferences::Entries& entries, std::string_view key) {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

Preferences::Preferences(Entries entries, Save save, Flush flush)
    : entries(std::move(entries)), save(std::move(save)), flush_(std::move(flush)) {}

bool Preferences::hasKey(std::string_view key) const {
    return entries.contains(key);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(entries, key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(entries, key);
    return value ? *value : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::deleteKey(std::string_view key) {
    if (entries.erase(std::string(key)) != 0 && save) save(entries);
}

void Preferences::flush() const {
    if (flush_) flush_();
}

void Preferences::set(std::string_view key, Entries::mapped_type value) {
    const auto [entry, isNew] = entries.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    if (save) save(entries);
}

}  // namespace vantorra
