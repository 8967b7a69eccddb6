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

    void PlayButtonClickSound() { play(buttonClickSound); }
    /// The player's own turn.
    void PlayThrowOrderSound() { play(cardThrowOrderSound); }
    void PlayThrowCardSound() { play(cardThrowSound); }
    /// One of the four middle cards, 1 to 4. Each has a voice of its own, so that they can overlap.
    void PlayThrowCardGommeli(int middleCard);
    void PlayInGameWarningSound() { play(inGameWarningSound); }
    void PlayWinSound() { play(winSound); }
    void PlayLoseSound() { play(lostSound); }
    void PlayCoinFallSound() { play(coinFallSound); }

    void PlayCardShuffleSound() { play(cardShuffleSound); }
    void StopCardShuffleSound() { stop(cardShuffleSound); }
    void PlayWheelSpinSound() { play(wheelSpinSound); }
    void StopWheelSpinSound() { stop(wheelSpinSound); }

private:
    // The sounds' names among the assets.
    static constexpr std::string_view buttonClickSound = "click";
    static constexpr std::string_view cardThrowOrderSound = "turn";
    static constexpr std::string_view cardThrowSound = "card";
    static constexpr std::string_view inGameWarningSound = "warning";
    static constexpr std::string_view winSound = "win";
    static constexpr std::string_view lostSound = "lose";
    static constexpr std::string_view coinFallSound = "coins";
    static constexpr std::string_view cardThrowSoundGommeli = "card-";  ///< its number follows
    static constexpr std::string_view cardShuffleSound = "shuffle";
    static constexpr std::string_view wheelSpinSound = "wheel";

    void play(std::string_view sound);
    void stop(std::string_view sound);

    Audio& audio_;
    const bool& isGameSound_;
};

}  // namespace vantorra
