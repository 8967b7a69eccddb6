#pragma once

#include "account/text/LocalizationManager.h"
#include "account/ui/Ui.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"

namespace vantorra {

/// The kit that every panel is built on, on a phone's screen, with no client around it.
struct UiRig {
    explicit UiRig(std::string_view language) : texts(preferences, language) {}

    Preferences preferences;
    LocalizationManager texts;
    ApproximateTextMetrics metrics;
    Engine engine{referenceSize, metrics};
    SilentAudio audio;
    bool isGameSound = true;
    Ui ui{engine, texts, audio, isGameSound};
};

}  // namespace vantorra
