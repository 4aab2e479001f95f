// A toy block in the scene: the pooled object "ToyPart" of pool "Toy", carrying one ToyCode and showing
// the model whose id is the code's text code.
//
//   GameObject* toy = ToyPart::Create(ToySourceType::Prism);   // shows "prism_100"
//   toy->GetComponent<ToyPart>()->Cut();                        // hide, 0.3 s, "prism_s_100", show
//   ToyPart::Remove(toy, true);                                 // hide, 0.3 s, back to the pool
//
// Rules:
// - A change whose result has no model in pool "Toy" is refused: nothing changes (at most a debug line).
// - Every delayed step (the 0.3 s changes, the delayed removal) runs as a routine of the block itself, so
//   it ends when the block goes back to its pool; a step that resumes also checks that the block has not
//   been handed out again meanwhile.
// - A model update re-reads the code from the model id keeping the scale mark and the colour.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "world/objects/ToyCode.h"

namespace TamselPuzzle {

class ToyPart : public engine::Component {
  public:
    static constexpr const char* PoolName = "Toy";
    static constexpr const char* ObjectName = "ToyPart";
    static constexpr float LoadOffsetYOnTrain = 0.232f;
    static constexpr float FullScaleValue = 1.3f;
    // Hide, change, show: the change shows this much game time after the hide starts.
    static constexpr float ChangeDelay = 0.3f;
    // The shader property of a toy model's paint colour.
    static const std::string PaintColor;

    engine::Transform* anim = nullptr;  // carries the model and the animator
    engine::Animator* _animation = nullptr;
    engine::GameObject* _modelObject = nullptr;
    ToyCode Code{ToySourceType::Prism};
    glm::vec3 _releasePoint{0.f};

    static engine::GameObject* Create(ToySourceType type);
    static engine::GameObject* Create(const ToyCode& newCode);
    // Pool "Toy" holds a model under the code's text code.
    static bool ModelExist(const ToyCode& code);
    // With modelAddCollider the model gets a box collider round its bounds, else loses any it has;
    // every caller passes false.
    void UpdateModel(bool modelAddCollider);
    static void Remove(engine::GameObject* toyObject, bool delayRemove);
    void Reset();
    void CleanModel();
    void UpdatePaintColor();

    bool CanSquash() const { return !Code.IsSquash() && Code.NoSubtract1(); }
    bool CanStretch() const { return !Code.IsStretch() && Code.NoSubtract1(); }
    bool CanPolish() const { return !Code.Polished; }
    bool CanCut() const { return !Code.Cut; }
    bool CanPull() const { return Code.HeightScaled <= 1 && Code.NoSubtract1() && Code.NoSubtract2(); }
    bool CanFullScale() const { return !Code.FullScaled; }
    bool CanSubtractA() const { return Code.IsPrism() && (Code.NoSubtract1() || Code.NoSubtract2()); }
    bool CanSubtractB() const { return Code.IsPrism() && Code.NoSubtract1() && Code.NoSubtract2(); }
    bool IsFinalTop() const { return Code.IsPyramid() && !Code.Cut; }

    void Squash();
    void Pull();
    void Cut();
    // The delayed polish; start it on the block (toy->StartRoutine(toy->PolishLater())).
    engine::Routine PolishLater();
    void Subtract(const ToyPart& toyB);
    void SetFullScale();

    void PlayShow();
    void PlayHide();
    void ResetAnimation();
    float GetHeight() const;
    void BeforeReleaseFromBalloon();
    void AfterReleaseFromBalloon();

    // Times the block went back to its pool (a late step compares it with the value at its start).
    int UseCount() const { return _useCount; }
    bool IsInPool() const { return _inPool; }

    void Awake() override;
    void Start() override;

  private:
    using CodeChange = std::function<void(ToyCode&)>;
    // Hide; after ChangeDelay the new model shows. atStart changes the code at once, afterWait once the
    // wait is over.
    static engine::Routine _changeRoutine(engine::Ref<ToyPart> self, int use, CodeChange atStart,
                                          CodeChange afterWait);
    static engine::Routine _delayedRemove(engine::Ref<ToyPart> self, int use);
    static void _removeNow(engine::GameObject* toyObject);
    void _startChange(CodeChange atStart, CodeChange afterWait);
    void _updateCollider(bool add);

    int _useCount = 0;
    bool _inPool = false;
};

}  // namespace TamselPuzzle
