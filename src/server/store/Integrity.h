#pragma once

#include <string>

#include "server/store/Database.h"
#include "wire/Http.h"

namespace vantorra::server {

class Host;

/// Whether the database's file can be trusted. On a damaged one some writes fail and others do not, as they touch
/// the damaged pages or not: a player could pay his stake and never be paid his prize. So once damage is seen, no
/// coin moves until an operator has mended the file and started the server again.
///
/// Like the rest of `Stores`, it is touched only under their lock, after it is made.
class Integrity {
public:
    /// Runs the database's own quick check, and logs what it finds wrong.
    Integrity(Database& database, Host& host);

    /// Takes note of a failure, if it was one of damage.
    void noteFailure(const DatabaseError& failure);
    /// Empty while none has been seen; else what was first seen, with the file's name.
    const std::string& damage() const { return damage_; }
    /// Refuses as unavailable, changing nothing, once damage has been seen.
    void requireSound() const;
    /// "ok", or the damage, as the health check answers.
    wire::HttpResponse healthAnswer() const;

private:
    void markDamaged(const std::string& finding);

    Host& host_;
    std::string file_;
    std::string damage_;
};

}  // namespace vantorra::server
