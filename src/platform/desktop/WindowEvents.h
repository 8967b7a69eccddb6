#pragma once

#include <SDL.h>

namespace vantorra {

class Engine;

/// The mouse is the finger, the wheel scrolls, and Escape is the back key. Losing the focus is not a pause.
void forwardEvent(const SDL_Event& event, SDL_Window& window, Engine& engine);

}  // namespace vantorra
