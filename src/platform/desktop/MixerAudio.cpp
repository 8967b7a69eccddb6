/*
 * Loads every WAV file into memory at construction and gives each its own mixer channel, so sounds
 * overlap one another but never themselves. The other methods look a sound up by its file name
 * without the extension. Without a card the map stays empty, so each lookup fails and the calls do
 * nothing or return false or zero.
 */
#include "platform/desktop/MixerAudio.h"

#include <filesystem>
#include <map>

#include <SDL_mixer.h>

#include "platform/desktop/Sdl.h"

namespace vantorra {
namespace {

namespace fs = std::filesystem;

constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int samplesPerBuffer = 1024;
// 44100 * 2 * 2 = 176400, so a chunk of 88200 bytes lasts half a second. This holds because the
// device is opened with no format changes allowed, and loaded chunks are converted to its format.
constexpr double bytesPerSecond = sampleRate * speakers * sizeof(Sint16);

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct SoundCard {
    SoundCard() {
        // ALSA fills the terminal with complaints when it is asked for a card that is not there.
        if (std::error_code error; !fs::exists("/dev/snd", error))
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio", SDL_HINT_DEFAULT);
        isOpen = Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, samplesPerBuffer, nullptr, 0) == 0;
    }
    ~SoundCard() {
        if (isOpen) Mix_CloseAudio();
        // Quit even when no device opened, since opening can start the subsystem before it fails.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen = false;
};

struct Sound {
    std::unique_ptr<Mix_Chunk, ChunkDeleter> samples;
    int channel = 0;
};

}  // namespace

struct MixerAudio::Mixer {
    const Sound* find(std::string_view name) const {
        const auto found = sounds.find(name);
        return found == sounds.end() ? nullptr : &found->second;
    }

    // Declared before the sounds, so that it is destroyed after them and the chunks are freed
    // while the mixer is still open.
    SoundCard card;
    std::map<std::string, Sound, std::less<>> sounds;  ///< Empty without a card.
};

MixerAudio::MixerAudio(const std::string& dataFolder) : mixer_(std::make_unique<Mixer>()) {
    if (!mixer_->card.isOpen) return;
    const fs::path folder = fs::path(dataFolder) / "assets" / "sounds";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".wav") continue;
        // The count so far is the next free channel: 0 for the first sound, 1 for the second.
        Sound sound{{Mix_LoadWAV(entry.path().c_str()), {}}, static_cast<int>(mixer_->sounds.size())};
        if (!sound.samples) throwSdlError("load " + entry.path().string());
        mixer_->sounds.emplace(entry.path().stem().string(), std::move(sound));
    }
    // A folder that cannot be opened gives an empty iteration, so the error shows up only here.
    if (error) throw std::runtime_error("missing assets: " + folder.string());
    if (!mixer_->sounds.empty()) Mix_AllocateChannels(static_cast<int>(mixer_->sounds.size()));
}

MixerAudio::~MixerAudio() = default;

void MixerAudio::play(std::string_view sound) {
    if (const Sound* found = mixer_->find(sound)) Mix_PlayChannel(found->channel, found->samples.get(), 0);
}

void MixerAudio::stop(std::string_view sound) {
    if (const Sound* found = mixer_->find(sound)) Mix_HaltChannel(found->channel);
}

bool MixerAudio::isPlaying(std::string_view sound) const {
    const Sound* found = mixer_->find(sound);
    return found && Mix_Playing(found->channel) != 0;
}

Seconds MixerAudio::length(std::string_view sound) const {
    const Sound* found = mixer_->find(sound);
    return Seconds(found ? found->samples->alen / bytesPerSecond : 0);
}

}  // namespace vantorra
