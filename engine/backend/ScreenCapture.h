// Reads back what the screen shows, for thumbnails.
//
//   engine::Image shot = engine::ScreenCapture::Capture();
//
// The window backend installs a source that reads the last rendered frame. Headless there are no pixels:
// without a source the capture is an opaque black image of the virtual screen's size, so routines that
// capture still run their steps. Tests install a source to capture a chosen image.
#pragma once

#include <functional>

#include "engine/io/Image.h"

namespace engine {

class ScreenCapture {
  public:
    using Source = std::function<Image()>;

    // An empty source restores the headless capture.
    static void SetSource(Source source);
    static Image Capture();
};

}  // namespace engine
