// Screen read-back, with the headless fallback.
#include "engine/backend/ScreenCapture.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

namespace {
// Captures go through a replaceable source kept in a function-local static, built on first use;
// while it is empty, Capture builds a black image at least one pixel on each side.
ScreenCapture::Source& CurrentSource() {
    static ScreenCapture::Source source;
    return source;
}
}  // namespace

void ScreenCapture::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

Image ScreenCapture::Capture() {
    if (const Source& source = CurrentSource()) return source();
    Image black(std::max(1, Screen::width), std::max(1, Screen::height));
    auto& px = black.Pixels();
    // Steps through bytes 3, 7, 11 and so on, making each pixel's alpha opaque.
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return black;
}

}  // namespace engine
