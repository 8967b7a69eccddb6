/*
 * Opens a player's folder: makes it if needed, locks it, then opens the log, preferences and
 * credentials inside.
 */
#include "platform/desktop/Profile.h"

#include <fcntl.h>
#include <sys/file.h>

#include "platform/desktop/LogFile.h"

namespace vantorra {
namespace {

namespace fs = std::filesystem;

const fs::path& created(const fs::path& folder) {
    std::error_code error;
    // True only for a folder made just now, so the permissions of an existing one are left alone.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all);
    if (error) throw std::system_error(error, "cannot make the profile folder " + folder.string());
    return folder;
}

}  // namespace

Profile::Lock::Lock(const fs::path& folder) : OpenFile(created(folder), O_RDONLY | O_DIRECTORY) {
    if (flock(descriptor(), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error("another game is using the profile " + folder.string() +
                                 ": choose one with --profile");
    }
}

// The lock comes first, so that a second game throws before it touches the files.
Profile::Profile(const fs::path& folder)
    : lock(folder),
      logFile(logToFile(folder / "vantorra.log")),
      preferenceFile(folder / "prefs.json", logFile),
      storedCredentials(folder, logFile) {}

}  // namespace vantorra
