#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/device/Device.h"

namespace vantorra {

class Log;
struct RemoteSettings;

/// The operator's settings, as every login answers them.
using TitleData = std::map<std::string, std::string, std::less<>>;

/// The JSON records among the settings, which belong to the shop, the ads and the offer. Each hook gets the record's
/// text, and only when the key is present. One that answers false could not read it, which ends its block of settings.
struct RemoteRecordHooks {
    using Reader = std::function<bool(const std::string& json)>;
    static bool ignore(const std::string&) { return true; }

    Reader HOUSE_GAME_AD = ignore;
    Reader MARKET_PACKS = ignore;
    /// These two switch their service off when they cannot read the record, and answer true all the same.
    Reader ADMOST_PROPERTIES = ignore;
    Reader ADJUST_PROPERTIES = ignore;
    Reader SPECIAL_OFFER_DAYS = ignore;
};

enum class VersionGate { UpToDate, UpdateOffered, UpdateRequired };

/// Lays one login's title data over the remote settings. An absent key leaves its setting as it is; an unreadable
/// value ends its block there.
class TitleDataReader {
public:
    TitleDataReader(const TitleData& data, RemoteSettings& remote, const RemoteRecordHooks& records, const Log& log)
        : data_(data), remote_(remote), records_(records), log_(log) {}

    void readRoomServiceVersion() const;
    VersionGate versionGate(Platform platform) const;
    void readFirstBlock() const;
    void readSecondBlock() const;

private:
    struct Setting {
        std::string key;
        RemoteRecordHooks::Reader read;
    };

    void readBlock(std::initializer_list<Setting> settings) const;

    const TitleData& data_;
    RemoteSettings& remote_;
    const RemoteRecordHooks& records_;
    const Log& log_;
};

}  // namespace vantorra
