/*
 * Answers for the game from the operating system: the time and its offset, the user's language,
 * random numbers, and opening a web address in the browser.
 */
#include "platform/desktop/System.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <thread>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantorra {

Time SystemClock::now() const {
    return std::chrono::floor<Time::duration>(std::chrono::system_clock::now());
}

std::chrono::minutes SystemClock::utcOffset() const {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    // The offset is in seconds east of UTC, with summer time included: 19800 becomes 330 minutes.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

std::string systemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale(value);
        // "de_DE.UTF-8" gives "de"; "C" gives nothing, and so English.
        const std::string_view language = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        if (language.size() == 2) return std::string(language);
        // The first variable that is set decides, even when it names no two-letter language.
        break;
    }
    return "en";
}

std::uint64_t randomSeed() {
    std::uint64_t seed = 0;
    if (getentropy(&seed, sizeof seed) != 0)
        throw std::system_error(errno, std::generic_category(), "no random source");
    return seed;
}

std::string randomId() {
    // Two 64-bit numbers padded with zeros, so the id is 32 hex digits long whatever their values.
    return fmt::format("{:016x}{:016x}", randomSeed(), randomSeed());
}

bool openInBrowser(const std::string& url) {
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    // Read as unsigned, since bytes above 127 could otherwise count as negative and be refused as
    // control characters.
    if (!isWebAddress || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) return false;

    std::string program = "xdg-open";
    std::string address = url;
    // The arguments must be writable, hence the copies. No shell reads them, so the address stays
    // one argument whatever it contains.
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace vantorra
