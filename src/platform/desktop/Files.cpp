/*
 * Finds the program's folders, and reads, replaces and renames files. `OpenFile` holds each
 * descriptor for one scope, so it is closed even when a read or write throws. `fail` reports
 * `errno`, so it must directly follow the call that failed.
 */
#include "platform/desktop/Files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace vantorra {
namespace {

namespace fs = std::filesystem;

constexpr int mostSetAside = 5;

[[noreturn]] void fail(const std::string& action, const fs::path& file) {
    throw std::system_error(errno, std::generic_category(), "cannot " + action + " " + file.string());
}

}  // namespace

fs::path dataFolder() {
    // For a program at /opt/game/bin/run this gives /opt/game/share/vantorra, whatever the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vantorra";
}

fs::path defaultProfileFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vantorra";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/vantorra";
    throw std::runtime_error("HOME is not set: name a folder with --profile");
}

std::optional<std::string> readFile(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    const OpenFile input(file, O_RDONLY);
    std::string contents;
    std::array<char, 4096> block{};
    // Zero means the end of the file and stops the loop; a negative count enters it and throws.
    while (const ssize_t count = read(input.descriptor(), block.data(), block.size())) {
        if (count < 0) fail("read", file);
        contents.append(block.data(), static_cast<std::size_t>(count));
    }
    return contents;
}

fs::path setAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    // If .damaged to .damaged.4 exist, the loop ends on .damaged.5 without checking it, and the
    // rename replaces any file there.
    for (int number = 2; number <= mostSetAside && fs::exists(aside); ++number) {
        aside = file.string() + ".damaged." + std::to_string(number);
    }
    fs::rename(file, aside);
    return aside;
}

void replaceFile(const fs::path& file, std::string_view contents) {
    const fs::path draft = file.string() + ".new";
    const OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC);
    while (!contents.empty()) {
        const ssize_t count = write(output.descriptor(), contents.data(), contents.size());
        if (count < 0) fail("write", draft);
        contents.remove_prefix(static_cast<std::size_t>(count));
    }
    // The draft must be on disk before it takes the name, or a crash could leave the name on
    // incomplete contents.
    if (fsync(output.descriptor()) != 0) fail("write", draft);
    fs::rename(draft, file);

    // The rename itself is recorded in the folder, which needs its own sync. A bare file name has
    // an empty parent path, hence `absolute`.
    const OpenFile folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    if (fsync(folder.descriptor()) != 0) fail("replace", file);
}

OpenFile::OpenFile(const fs::path& file, int flags) : number(open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (number < 0) fail("open", file);
}

OpenFile::~OpenFile() {
    close(number);
}

}  // namespace vantorra
