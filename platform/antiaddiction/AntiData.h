// The anti-addiction kit's start options: the reference resolution of its canvas.
#pragma once

namespace OrvelGame::AntiAddiction {

struct AntiData {
    bool isLandscape = true;
    float devWidth = 1920.f;
    float devHeight = 1080.f;
};

}  // namespace OrvelGame::AntiAddiction
