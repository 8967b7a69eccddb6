#pragma once

#include <filesystem>

#include "platform/desktop/Files.h"
#include "platform/desktop/PreferenceFile.h"
#include "platform/desktop/StoredCredentials.h"
#include "platform/device/Log.h"

namespace vantorra {

/// One player's folder on this machine, held by one running game at a time.
class Profile {
public:
    /// Makes the folder if there is none. Throws when it cannot be used, or another game is using it.
    explicit Profile(const std::filesystem::path& folder);

    Log& log() { return logFile; }
    Preferences& preferences() { return preferenceFile.preferences(); }
    StoredCredentials& credentials() { return storedCredentials; }

private:
    struct Lock : OpenFile {
        explicit Lock(const std::filesystem::path& folder);
    };

    Lock lock;
    Log logFile;
    PreferenceFile preferenceFile;
    StoredCredentials storedCredentials;
};

}  // namespace vantorra
