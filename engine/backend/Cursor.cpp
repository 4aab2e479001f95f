// The SDL system cursor.
#include "engine/backend/Cursor.h"

#include <SDL.h>

namespace engine {
namespace {
// Owns the one SDL cursor made from the last image that worked, and works out whether the pointer
// shows from two separate flags. The flags and the image count change even when SDL video is not
// running; only the SDL calls are skipped.
SDL_Cursor* g_cursor = nullptr;
}

void Cursor::SetImage(const Image& image, glm::ivec2 hotSpot) {
    ++imageCount_;
    if (!SDL_WasInit(SDL_INIT_VIDEO) || image.Empty()) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Pixels().data()), image.Width(),
                                           image.Height(), 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_Cursor* next = SDL_CreateColorCursor(surface, hotSpot.x, hotSpot.y);
    // The surface only borrows the image's pixels, so freeing it leaves the image untouched.
    SDL_FreeSurface(surface);
    if (!next) return;
    // The new cursor is put in use before the old one is freed, so SDL is not left showing a freed
    // cursor.
    SDL_SetCursor(next);
    if (g_cursor) SDL_FreeCursor(g_cursor);
    g_cursor = next;
}

void Cursor::SetVisible(bool visible) {
    visible_ = visible;
    _apply();
}

void Cursor::SetCovered(bool covered) {
    covered_ = covered;
    _apply();
}

void Cursor::_apply() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible_ && !covered_ ? SDL_ENABLE : SDL_DISABLE);
}

void Cursor::Release() {
    if (g_cursor) SDL_FreeCursor(g_cursor);
    g_cursor = nullptr;
}

}  // namespace engine
