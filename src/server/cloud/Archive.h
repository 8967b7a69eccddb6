#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/cloud/ArchiveRecords.h"
#include "server/store/Database.h"

namespace vantorra::server {

class Host;

/// What clients hand in for the operator and never read back: events, deal records, support mails and reports.
/// Each list comes oldest first.
///
/// Anybody can hand things in, so each owner (an account, or the address of one who shows no ticket) keeps only his
/// newest so many of each kind, and so many bytes, and nobody's writes can push out another's.
class Archive {
public:
    static constexpr int maxEventsPerOwner = 10'000;
    static constexpr int maxObjectsPerAccount = 1'000;
    static constexpr int maxMailsPerAddress = 100;
    static constexpr std::size_t maxEventBytes = 4096;
    static constexpr std::size_t maxEventBytesPerOwner = 4 * 1024 * 1024;
    static constexpr std::size_t maxObjectBytesPerAccount = 8 * 1024 * 1024;

    Archive(Database& database, const Host& host) : database_(database), host_(host) {}

    /// `address` owns an event without an account.
    void addEvent(EventChannel channel, const std::string& accountId, std::string_view name, const wire::Value& body,
                  const std::string& address = {});
    std::vector<LoggedEvent> events(EventChannel channel);

    /// Replaces the account's own object of that name; nobody can overwrite another's. The name never reaches the file
    /// system, but is refused all the same unless it is a plain relative path, so that an export can trust it.
    void storeObject(const std::string& accountId, std::string_view name, std::string_view content);
    /// The newest object of each name.
    std::map<std::string, std::string> objects();

    void addMail(const Mail& mail, const std::string& address);
    std::vector<Mail> mails();

    /// Reporting the same player again renews the report.
    void addReport(const PlayerReport& report);
    std::vector<PlayerReport> reports();

private:
    Database& database_;
    const Host& host_;
};

}  // namespace vantorra::server
