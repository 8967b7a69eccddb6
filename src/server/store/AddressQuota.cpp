/*
 * Groups accounts by a keyed hash of their maker's address and refuses further storage once a
 * group's bytes reach the limit. The constructor loads or makes the key, countUnder ties an
 * account to its group, and requireRoom reads that group's sum. The key has to stay the same
 * between starts, or one address would hash to a new group with a sum of 0.
 */
#include "server/store/AddressQuota.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "server/store/Database.h"
#include "server/store/Refusal.h"
#include "server/store/Secrets.h"

namespace vantorra::server {
namespace {

constexpr std::string_view keyFileName = "address.key";
constexpr std::size_t keyBytes = 32;

/// Written whole or not at all, and readable by its owner alone, as the database is.
void writeKey(const std::filesystem::path& file, const std::string& key) {
    const std::filesystem::path part = file.string() + ".part";
    // O_TRUNC clears what an interrupted write may have left, and O_NOFOLLOW refuses a symbolic
    // link at this name.
    const int descriptor = open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    // A short write counts as a failure, and the bytes are synced before the rename, so that the
    // final name does not come to stand for a file still half on its way to disk.
    const bool isWritten =
        descriptor >= 0 && write(descriptor, key.data(), key.size()) == std::ssize(key) && fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    std::error_code error;
    if (isWritten) std::filesystem::rename(part, file, error);
    if (!isWritten || error) throw std::runtime_error("it cannot be written");
}

std::string keyIn(const std::string& dataFolder, Host& host) {
    // Without a folder there is nowhere to keep the key, so it lasts as long as this object.
    if (dataFolder.empty()) return randomHex(host, keyBytes);
    const std::filesystem::path file = std::filesystem::path(dataFolder) / keyFileName;
    try {
        // The database may not have made the folder yet.
        if (std::filesystem::create_directories(dataFolder))
            std::filesystem::permissions(dataFolder, std::filesystem::perms::owner_all);
        if (!std::filesystem::exists(file)) {
            std::string key = randomHex(host, keyBytes);
            writeKey(file, key);
            return key;
        }
        std::ifstream stored(file, std::ios::binary);
        std::string key(std::istreambuf_iterator<char>(stored), {});
        // 32 bytes make 64 digits. A line break added by an editor makes 65 and is refused, as are
        // lower-case digits; a damaged key is reported rather than replaced, which would start
        // every group anew.
        if (key.size() != 2 * keyBytes || key.find_first_not_of("0123456789ABCDEF") != std::string::npos)
            throw std::runtime_error(fmt::format("it does not hold {} hexadecimal digits", 2 * keyBytes));
        return key;
    } catch (const std::runtime_error& error) {
        // Filesystem errors derive from std::runtime_error, so they too leave here as one line
        // naming the file.
        throw std::runtime_error(fmt::format("cannot use the address key {}: {}", file.string(), error.what()));
    }
}

}  // namespace

AddressQuota::AddressQuota(const std::string& dataFolder, Host& host, std::optional<std::uint64_t> maxBytes)
    : key_(keyIn(dataFolder, host)), maxBytes_(maxBytes) {}

void AddressQuota::countUnder(Database& database, const std::string& accountId, std::string_view address) const {
    if (address.empty()) return;
    const std::string maker = keyedHash(key_, address);
    // The account's row must exist by now, or this changes nothing.
    database.execute("UPDATE accounts SET maker = ? WHERE id = ?", {maker, accountId});
    // An address that made accounts before keeps the sum it has; a new one starts at 0.
    database.execute("INSERT OR IGNORE INTO maker_bytes VALUES (?, 0)", {maker});
}

void AddressQuota::requireRoom(Database& database, const std::string& accountId) const {
    if (!maxBytes_ || accountId.empty()) return;
    const auto held =
        database.value("SELECT bytes FROM maker_bytes JOIN accounts USING (maker) WHERE accounts.id = ?", {accountId})
            .asInt64();
    // Reaching the limit exactly is already too much. What is about to be stored is not part of
    // the sum.
    if (held && static_cast<std::uint64_t>(*held) >= *maxBytes_)
        throw Refusal(wire::error::serviceUnavailable,
                      "The accounts made from this address hold as much as they may; nothing was stored. Coins and "
                      "logins still work.");
}

}  // namespace vantorra::server
