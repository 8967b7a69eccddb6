#include "platform/desktop/WindowEvents.h"

#include <optional>

#include "platform/desktop/Sdl.h"
#include "platform/engine/Engine.h"

namespace vantorra {
namespace {

/// The mouse reports in window points, of which a dense display has fewer than pixels.
Vec2 worldPoint(int x, int y, SDL_Window& window, const Engine& engine) {
    int width = 1;
    SDL_GetWindowSize(&window, &width, nullptr);
    const float density = engine.screenSize().x / static_cast<float>(width);
    return engine.screenToWorld(Vec2{static_cast<float>(x), static_cast<float>(y)} * density);
}

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

void forwardKey(const SDL_KeyboardEvent& event, Input& input) {
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        if (const SdlPtr<char> pasted{SDL_GetClipboardText()}) input.typeText(pasted.get());
        return;
    }
    const auto key = keyOf(event.keysym.sym);
    // A held key must not back out of one panel after another, or send a message twice.
    const bool mayRepeat = key != Key::Back && key != Key::Enter;
    if (key && (mayRepeat || !event.repeat)) input.pressKey(*key);
}

}  // namespace

void forwardEvent(const SDL_Event& event, SDL_Window& window, Engine& engine) {
    Input& input = engine.input();
    const auto at = [&](int x, int y) { return worldPoint(x, y, window, engine); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.pointerDown(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.pointerUp(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input.pointerMove(at(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            input.wheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseX - event.wheel.preciseY);
            break;
        case SDL_KEYDOWN: forwardKey(event.key, input); break;
        case SDL_TEXTINPUT: input.typeText(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocused(false);
            break;
        case SDL_APP_WILLENTERBACKGROUND: engine.setPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: engine.setPaused(false); break;
        case SDL_QUIT: engine.quit(); break;
        default: break;
    }
}

}  // namespace vantorra
