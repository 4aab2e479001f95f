// Pop-up messages near the map.
#include "levels/MessageManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Pools.h"
#include "ui/UIMessage.h"

namespace TamselPuzzle {
namespace {
// The pooled models are built in code: the message views are not assets of ours.
void RegisterModel(const std::string& model) {
    // PopMessage registers on each call, so a name the pool already knows returns here. The
    // builder captures the name by copy: the pool may run it after the caller's string is gone.
    if (engine::Pools::HasModel(MessageManager::PoolName, model)) return;
    engine::Pools::RegisterModel(MessageManager::PoolName, model, [model](engine::Transform* group) {
        engine::GameObject* go = UIMessage::CreateView(model, group);
        go->AddComponent<UIMessage>();
        return go;
    });
}
}  // namespace

// The transform has to be stored before AnchoredPosition reads through it, and the start position
// is taken before any common message moves the manager.
void MessageManager::Awake() {
    Inst = this;
    _rectTransform = transform();
    _startPos = AnchoredPosition();
    if (!mainCamera) mainCamera = engine::Camera::main();
    RegisterModel(CommonMessageModel);
}

// Inst is cleared only while it still points here, so destroying an old manager leaves a newer one
// in place.
void MessageManager::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

glm::vec2 MessageManager::AnchoredPosition() const {
    const glm::vec3& p = _rectTransform->localPosition();
    return {p.x, p.y};
}

void MessageManager::_setAnchor(const glm::vec2& pos) {
    const float z = _rectTransform->localPosition().z;
    _rectTransform->SetLocalPosition({pos.x, pos.y, z});
}

// The viewport position scales to canvas units: (0.5, 0.25) gives 0.5 * 1920 = 960 and 0.25 * 1080
// = 270. With no transform or no camera the anchor goes back to the start position, not to where
// the last message left it.
void MessageManager::Pop_Common_Message(const std::string& txt, float x, float y, float stayTime,
                                        engine::Transform* transform3D) {
    glm::vec2 anchor = _startPos;
    if (transform3D) {
        engine::Camera* cam = mainCamera ? mainCamera : engine::Camera::main();
        if (cam) {
            const glm::vec3 vp = cam->WorldToViewportPoint(transform3D->position());
            anchor = {vp.x * SCREEN_WIDTH, vp.y * SCREEN_HEIGHT};
        }
    }
    _setAnchor(anchor);

    // Old messages go at once and never back to the pool (destroyed objects drop out of it).
    _stackY = 0.f;
    for (auto& old : _stack) {
        if (!old) continue;
        old->SetActive(false);
        engine::GameObject::Destroy(old.Get());
    }
    _stack.clear();

    shownTerms.push_back(txt);
    engine::GameObject* go = _place(CommonMessageModel, x, y, stayTime);
    if (!go) return;
    if (auto* msg = go->GetComponent<UIMessage>()) {
        // Text and time are filled in before Show, so the view opens with this message's values.
        msg->textTerm = txt;
        msg->stayTime = stayTime;
        if (msg->Used) msg->Show();
    }
}

// Places the message at the current offset, then moves the offset down by its height plus a gap of
// 4: after a first message of height 40 the next starts at -44. An object without a UIMessage
// counts as height 0.
engine::GameObject* MessageManager::_place(const std::string& model, float x, float y, float stayTime) {
    engine::GameObject* go = engine::Pools::Spawn(PoolName, model, transform());
    if (!go) return nullptr;
    go->transform()->SetLocalPosition({x, _stackY + y, 0.f});
    go->transform()->SetLocalScale({1.f, 1.f, 1.f});
    _stack.emplace_back(go);
    auto* msg = go->GetComponent<UIMessage>();
    _stackY -= (msg ? msg->height : 0.f) + 4.f;
    if (msg) msg->stayTime = stayTime;
    return go;
}

void MessageManager::PopMessage(const std::string& name, float x, float y, float stayTime) {
    engine::Log::Info("[MessageManager] PopMessage " + name);
    if (!Inst) return;
    // References to destroyed objects are dropped first. The offset returns to 0 only when nothing
    // is left; otherwise the new message goes below the last one placed.
    Inst->_stack.erase(
        std::remove_if(Inst->_stack.begin(), Inst->_stack.end(), [](const auto& r) { return !r; }),
        Inst->_stack.end());
    if (Inst->_stack.empty()) Inst->_stackY = 0.f;
    RegisterModel(name);
    engine::GameObject* go = Inst->_place(name, x, y, stayTime);
    if (!go) return;
    if (auto* msg = go->GetComponent<UIMessage>(); msg && msg->Used) msg->Show();
}

void MessageManager::PopLimitNumberReached(float, float, float) {
    engine::Log::Info("[MessageManager] resource limit reached");
}

// The entry leaves the stack before the despawn, so a second call for the same object finds
// nothing and cannot despawn it twice.
void MessageManager::RemoveMessage(engine::GameObject* obj) {
    auto it = std::find_if(_stack.begin(), _stack.end(), [obj](const auto& r) { return r.Get() == obj; });
    if (it == _stack.end()) return;
    _stack.erase(it);
    // Despawn deactivates it and parents it back under the pool's group.
    engine::Pools::Despawn(obj);
}

}  // namespace TamselPuzzle
