/*
 * Hands text to SDL's clipboard, provided its video subsystem is running.
 */
#include "engine/platform/Clipboard.h"

#include <SDL2/SDL.h>

namespace engine {

void CopyToClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_SetClipboardText(text.c_str());
    }
}

} // namespace engine
