// The system mouse cursor: its image and hot spot, and whether it is shown. With a window the SDL cursor
// changes; headless only the state is kept (tests read it).
//
//   Cursor::SetImage(image, {0, 0});   // RGBA rows top first; hot spot in pixels from the top left
//   Cursor::SetVisible(false);         // a software cursor stands in for it
#pragma once

#include <glm/vec2.hpp>

#include "engine/io/Image.h"

namespace engine {

class Cursor {
  public:
    static void SetImage(const Image& image, glm::ivec2 hotSpot);
    static void SetVisible(bool visible);
    static bool visible() { return visible_; }
    // While covered a drawn look stands at the pointer (a brush over paper): the system cursor stays
    // hidden whatever SetVisible asks, and shows again as asked when uncovered.
    static void SetCovered(bool covered);
    static bool covered() { return covered_; }
    // Images set so far.
    static int imageCount() { return imageCount_; }
    // Frees the system cursor (the window closes).
    static void Release();

  private:
    static void _apply();
    static inline bool visible_ = true;
    static inline bool covered_ = false;
    static inline int imageCount_ = 0;
};

}  // namespace engine
