// The component on each car model.
#include "world/objects/TrainModelObject.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/MeshRenderer.h"
#include "levels/Global.h"

namespace TamselPuzzle {

// Keeps the visible state of one car model: the clip recorded as playing, the locked look of its
// meshes and the stretch of its coupling rope. Awake prepares one saved-material slot per mesh,
// and SetLock uses the slot with the same index to swap a mesh's look and restore it. LateUpdate
// reads the flag set by _play and hides the rope while a clip plays.
void TrainModelObject::Awake() {
    if (!_matTaken) {
        _matList.resize(modelList.size());
        _matTaken = true;
    }
    transform()->SetLocalScale({1.f, 1.f, 1.f});
}

void TrainModelObject::_play(const char* clip) {
    if (!hasClipPlayer) return;
    playingClip = clip;
    // Show and hide clips are short one-shots; the rope waits while they play.
    clipPlaying = playingClip != "train_idle";
}

void TrainModelObject::ResetAnimation() {
    if (!hasClipPlayer) return;
    clipPlaying = false;
    _play("train_idle");
}

void TrainModelObject::SetLock(bool state) {
    // SetLock may run before Awake has sized the list, so the slots are made here if needed.
    if (_matList.size() < modelList.size()) _matList.resize(modelList.size());
    for (std::size_t i = 0; i < modelList.size(); ++i) {
        if (!modelList[i]) continue;
        if (state) {
            _matList[i].ShowLook(
                modelList[i],
                Global::SharedMaterial(Global::Inst ? Global::Inst->assets.matLocked : "matLocked"));
        } else {
            _matList[i].Restore(modelList[i]);
        }
    }
}

void TrainModelObject::LateUpdate() {
    if (!stretchStart || !stretchEnd || !otherKnot || !hookTargetObject) return;
    if (clipPlaying) {
        stretchStart->transform()->SetLocalScale(glm::vec3(0.f));
        return;
    }
    otherKnot->transform()->SetPosition(hookTargetObject->transform()->position());
    float d = glm::distance(stretchStart->transform()->position(), stretchEnd->transform()->position());
    if (d > RopeHideDistance) {
        stretchStart->transform()->SetLocalScale(glm::vec3(0.f));
    } else {
        // A gap of 0.12 stretches the rope to twice its unit length. Longer gaps than 0.24 are
        // hidden above, so the factor never passes 4.
        stretchStart->transform()->SetLocalScale({1.f, 1.f, d / RopeUnitLength});
    }
}

}  // namespace TamselPuzzle
