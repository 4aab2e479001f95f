/*
 * Tells whether mouse or touch drives the drawing.
 */
#pragma once

namespace TamselPuzzle {

enum class TrackDrawerInputType { Mouse = 0, Touch = 1 };

}  // namespace TamselPuzzle
