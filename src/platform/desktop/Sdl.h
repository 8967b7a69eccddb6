/*
 * Gives SDL's objects a single owner that frees them with the matching SDL call, and turns SDL's
 * failures into exceptions that carry its error text.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace vantorra {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    // For text that SDL allocates and hands over, which must go back through SDL_free and not
    // delete.
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void throwSdlError(const std::string& attempt) {
    throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
}

/// Owns what SDL has just made, or throws its reason for not making it.
template <class T>
SdlPtr<T> owned(T* object, const std::string& attempt) {
    if (!object) throwSdlError(attempt);
    return SdlPtr<T>(object);
}

}  // namespace vantorra
