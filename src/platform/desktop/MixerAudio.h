#pragma once

#include <memory>
#include <string>

#include "platform/engine/Audio.h"

namespace vantorra {

/// Plays through the sound card, or stays silent if there is none.
class MixerAudio final : public Audio {
public:
    /// Loads every sound in `dataFolder`/assets/sounds.
    explicit MixerAudio(const std::string& dataFolder);
    ~MixerAudio() override;

    void play(std::string_view sound) override;
    void stop(std::string_view sound) override;
    bool isPlaying(std::string_view sound) const override;
    Seconds length(std::string_view sound) const override;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace vantorra
