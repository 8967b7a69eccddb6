#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Time.h"

namespace vantorra {

/// Sounds by name: assets/sounds/<name>.wav. Each has one voice, so playing it again starts it over.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(std::string_view sound) = 0;
    virtual void stop(std::string_view sound) = 0;
    virtual bool isPlaying(std::string_view sound) const = 0;
    virtual Seconds length(std::string_view sound) const = 0;
};

/// Sounds that take no time and are only counted.
class SilentAudio final : public Audio {
public:
    void play(std::string_view sound) override { ++plays_[std::string(sound)]; }
    void stop(std::string_view) override {}
    bool isPlaying(std::string_view) const override { return false; }
    Seconds length(std::string_view) const override { return 0s; }

    int timesPlayed(std::string_view sound) const {
        const auto found = plays_.find(sound);
        return found == plays_.end() ? 0 : found->second;
    }

private:
    std::map<std::string, int, std::less<>> plays_;
};

}  // namespace vantorra
