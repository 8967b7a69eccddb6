#pragma once

#include <string_view>

#include "platform/engine/Time.h"

namespace vantorra {

class Audio;

/// The length of one card's sound in the Gommeli deal, by which that deal is timed even when nothing is heard.
inline constexpr Seconds gommeliAudioClipLength = 150ms;

/// Every sound of the game. Playing does nothing while the player has the sound off; stopping always works.
class SoundPlayer {
public:
    SoundPlayer(Audio& audio, const bool& isGameSound) : audio_(audio), isGameSound_(isGameSound) {}

    void PlayButtonClickSound() { play("click"); }
    /// The player's own turn.
    void PlayThrowOrderSound() { play("turn"); }
    void PlayThrowCardSound() { play("card"); }
    /// One of the four middle cards, 1 to 4. Each has a voice of its own, so that they can overlap.
    void PlayThrowCardGommeli(int middleCard);
    void PlayInGameWarningSound() { play("warning"); }
    void PlayWinSound() { play("win"); }
    void PlayLoseSound() { play("lose"); }
    void PlayCoinFallSound() { play("coins"); }

    void PlayCardShuffleSound() { play(kShuffle); }
    void StopCardShuffleSound() { stop(kShuffle); }
    void PlayWheelSpinSound() { play(kWheel); }
    void StopWheelSpinSound() { stop(kWheel); }

private:
    static constexpr std::string_view kShuffle = "shuffle";
    static constexpr std::string_view kWheel = "wheel";

    void play(std::string_view sound);
    void stop(std::string_view sound);

    Audio& audio_;
    const bool& isGameSound_;
};

}  // namespace vantorra
