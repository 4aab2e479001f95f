/*
 * Turns finger events into one track line: a press starts it, moves extend or shorten it, release
 * lays it. The base class does the drawing; this code keeps the press state and the last object
 * touched. StartDraw comes first, since it clears old previews and reads the track limit.
 */
#include "editor/TouchTrackDrawer.h"

#include "input/TouchUX.h"

namespace TamselPuzzle {

void TouchTrackDrawer::Awake() {
    _inst = this;
    _currentState = State::Idle;
    Init();
}

void TouchTrackDrawer::Start() {
    SetHoverModelVisible(false);
}

void TouchTrackDrawer::OnDestroy() {
    ResetDirectionTweak();
    if (_inst == this) _inst = nullptr;
    TrackDrawerBase::OnDestroy();
}

void TouchTrackDrawer::StartDraw() {
    SetHoverModelVisible(false);
    _currentState = State::Idle;
    BaseStartDraw();
}

void TouchTrackDrawer::ExitDraw() {
    BaseExitDraw();
}

void TouchTrackDrawer::OnPointerDownObject(engine::GameObject* obj) {
    // A second press during an open line is ignored, so it cannot restart the line.
    if (_currentState == State::DrawStarted) return;
    _lastInputObject = obj;
    _currentState = State::DrawStarted;
    BaseStartNewLine(obj, TrackDrawerInputType::Touch, TouchUX::IsOnFloorGrid, TouchUX::FloorCoords);
}

void TouchTrackDrawer::OnPointerMoved(engine::GameObject* obj) {
    if (obj == _lastInputObject.Get()) return;
    _lastInputObject = obj;
    BaseMoveToNewBlock(obj);
}

void TouchTrackDrawer::OnPointerReleased(engine::GameObject* obj) {
    (void)obj;
    _lastInputObject.Reset();
    BaseConfirmCurrentLine();
    SetHoverModelVisible(false);
    _currentState = State::Idle;
}

}  // namespace TamselPuzzle
