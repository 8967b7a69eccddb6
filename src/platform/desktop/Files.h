#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantorra {

/// The folder with assets/ and config/: ../share/vantorra, seen from the running program.
std::filesystem::path dataFolder();

/// $XDG_DATA_HOME/vantorra, or ~/.local/share/vantorra.
std::filesystem::path defaultProfileFolder();

/// Nothing when there is no such file. Throws when there is one that cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file whole or not at all, durably, readable by its owner alone. Throws on failure.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

/// Renames a damaged file to "<file>.damaged", or to ".damaged.2" and on while those are taken, so that each is kept
/// for a look; past a few, the last is replaced. Answers the new name. Throws on failure.
std::filesystem::path setAside(const std::filesystem::path& file);

/// An open file descriptor. Opening throws on failure.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& file, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    int descriptor() const { return number; }

private:
    int number;
};

}  // namespace vantorra
