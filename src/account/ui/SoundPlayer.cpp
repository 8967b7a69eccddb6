/*
 * Hands sound names to the audio; the player's switch is read at every play and ignored by stop.
 */
#include "account/ui/SoundPlayer.h"

#include <string>

#include "platform/engine/Audio.h"

namespace vantorra {

void SoundPlayer::PlayThrowCardGommeli(int middleCard) {
    // Card 3 plays "card-3".
    play(std::string(cardThrowSoundGommeli) + std::to_string(middleCard));
}

void SoundPlayer::play(std::string_view sound) {
    if (isGameSound_) audio_.play(sound);
}

void SoundPlayer::stop(std::string_view sound) {
    audio_.stop(sound);
}

}  // namespace vantorra
