#include "server/store/Integrity.h"

#include <sstream>

#include <fmt/core.h>

#include "server/Host.h"
#include "server/store/Refusal.h"

namespace vantorra::server {
namespace {

/// The check's report in one line: without the heading that names the schema, which is always the main one here.
std::string oneLine(const std::string& report) {
    std::string line;
    std::istringstream lines(report);
    for (std::string each; std::getline(lines, each);) {
        if (each.starts_with("***")) continue;
        line += line.empty() ? each : "; " + each;
    }
    return line;
}

}  // namespace

Integrity::Integrity(Database& database, Host& host) : host_(host), file_(database.file()) {
    if (database.isInMemory()) return;
    try {
        // Its first line is "ok" when it finds nothing; otherwise each line is a fault, and the first says enough.
        const wire::Value found = database.value("PRAGMA quick_check(1)");
        if (found.text() != "ok") markDamaged(oneLine(found.text()));
    } catch (const DatabaseError& failure) {
        if (!failure.isDamage)
            throw std::runtime_error(fmt::format("cannot check the database {}: {}", file_, failure.what()));
        markDamaged(failure.what());
    }
}

void Integrity::noteFailure(const DatabaseError& failure) {
    if (failure.isDamage && damage_.empty()) markDamaged(failure.what());
}

void Integrity::requireSound() const {
    if (!damage_.empty())
        throw Refusal(wire::error::serviceUnavailable, "The server's database is damaged; nothing was changed.");
}

wire::HttpResponse Integrity::healthAnswer() const {
    if (damage_.empty()) return {wire::status::ok, "text/plain", "ok\n"};
    return {wire::status::unavailable, "text/plain", damage_ + "\n"};
}

void Integrity::markDamaged(const std::string& finding) {
    damage_ = fmt::format("the database {} is damaged: {}", file_, finding);
    host_.log(LogLevel::Error, damage_ + "; coins are neither added nor subtracted until it is mended");
}

}  // namespace vantorra::server
