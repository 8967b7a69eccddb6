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
class Archive {
public:
    /// Anybody can hand things in, so only those of the last so many writes are kept.
    static constexpr int maxEvents = 1'000'000;
    static constexpr int maxObjects = 100'000;
    static constexpr int maxMails = 100'000;
    static constexpr std::size_t maxEventBytes = 4096;

    Archive(Database& database, const Host& host) : database_(database), host_(host) {}

    void addEvent(EventChannel channel, const std::string& accountId, std::string_view name, const wire::Value& body);
    std::vector<LoggedEvent> events(EventChannel channel);

    /// Replaces the account's own object of that name; nobody can overwrite another's. The name never reaches the file
    /// system, but is refused all the same unless it is a plain relative path, so that an export can trust it.
    void storeObject(const std::string& accountId, std::string_view name, std::string_view content);
    /// The newest object of each name.
    std::map<std::string, std::string> objects();

    void addMail(const Mail& mail);
    std::vector<Mail> mails();

    /// Reporting the same player again renews the report.
    void addReport(const PlayerReport& report);
    std::vector<PlayerReport> reports();

private:
    Database& database_;
    const Host& host_;
};

}  // namespace vantorra::server
