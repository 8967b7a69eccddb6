#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "server/Host.h"
#include "server/backend/Accounts.h"
#include "server/backend/Bans.h"
#include "server/backend/Friends.h"
#include "server/backend/PlayerRecords.h"
#include "server/backend/Sessions.h"
#include "server/backend/Statistics.h"
#include "server/backend/TitleData.h"
#include "server/backend/Wallets.h"
#include "server/cloud/Archive.h"
#include "server/cloud/Pushes.h"
#include "server/cloud/SignInProvider.h"
#include "server/store/AddressQuota.h"
#include "server/store/DataQuota.h"
#include "server/store/Database.h"
#include "server/store/Integrity.h"

namespace vantorra::server {

/// Everything the web services keep. It is touched only inside `transact`, apart from `Sessions::accountOf`,
/// `Bans::contains` and `Friends::hasBlocked`.
struct Stores {
    Stores(Host& host, Database opened, TitleData titleData, int passwordCost, DataQuota quota,
           AddressQuota addressQuota)
        : host(host),
          database(std::move(opened)),
          titleData(std::move(titleData)),
          quota(quota),
          addressQuota(std::move(addressQuota)),
          signIn(database, host, passwordCost) {}

    /// Runs `work` alone, in the current week, and whole or not at all. Returns once that is on the disk.
    template <class Work>
    void transact(Work work) {
        const std::scoped_lock lock(mutex);
        watchingForDamage([&] {
            Transaction transaction(database);
            pushes.undone();
            followOperatorAlone();
            const std::int64_t week = Statistics::weekOf(host.now());
            if (week != runningWeek) statistics.startWeek(week);
            work();
            transaction.commit();
            // Only once it is on the disk: a week started by a transaction that was undone has not started.
            runningWeek = week;
            pushes.committed();
        });
    }

    /// Refuses what would add to the data once the database holds as much as the host allows, or the accounts made
    /// where `accountId` was, if it is given, hold as much as they may.
    void requireRoom(const std::string& accountId = {}) {
        quota.requireRoom(database, host);
        addressQuota.requireRoom(database, accountId);
    }

    /// The operator bans and unblocks from outside, in the database: this reads what is mirrored again if another
    /// program has written.
    void followOperator() {
        const std::scoped_lock lock(mutex);
        watchingForDamage([this] { followOperatorAlone(); });
    }

    Host& host;
    std::mutex mutex;
    Database database;
    Integrity integrity{database, host};
    TitleData titleData;
    DataQuota quota;
    AddressQuota addressQuota;

    Accounts accounts{database, host};
    Bans bans{database};
    Sessions sessions{database, host};
    Wallets wallets{database};
    PlayerRecords records{database};
    Statistics statistics{database};
    Friends friends{database};

    std::optional<std::int64_t> dataVersion;
    /// The week that the database is known to run, unless another program has written since.
    std::optional<std::int64_t> runningWeek;

    Archive archive{database, host};
    Pushes pushes{database};
    SignInProvider signIn;

private:
    template <class Work>
    void watchingForDamage(Work work) {
        try {
            work();
        } catch (const DatabaseError& failure) {
            integrity.noteFailure(failure);
            throw;
        }
    }

    void followOperatorAlone() {
        // Nobody else can write a database in memory: what was read at first stays true.
        if (dataVersion && database.isInMemory()) return;
        const auto version = database.value("PRAGMA data_version").asInt64();
        if (version == dataVersion) return;
        bans.reload();
        friends.reloadBlocks();
        pushes.reload();
        runningWeek.reset();
        dataVersion = version;
    }
};

}  // namespace vantorra::server
