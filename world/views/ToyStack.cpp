// A pile of toy blocks.
#include "world/views/ToyStack.h"

#include "world/views/ToyPart.h"

namespace TamselPuzzle {

// An object without a ToyPart still gets a default code, which keeps both lists the same length.
void ToyStack::AddToyObjectOnTop(engine::GameObject* toyObject) {
    if (!toyObject) return;
    toyObject->transform()->SetParent(transform(), false);
    const ToyPart* toy = toyObject->GetComponent<ToyPart>();
    CodeStack.Add(toy ? toy->Code : ToyCode());
    _objectList.push_back(toyObject);
    UpdateStackObjects();
}

// The blocks are removed before the list forgets them, without the hide motion.
void ToyStack::Clear() {
    for (engine::GameObject* obj : _objectList) ToyPart::Remove(obj, false);
    _objectList.clear();
    CodeStack.Clear();
    UpdateStackObjects();
}

void ToyStack::SetFullStack(const ToyCodeStack& toCodeStack, bool modelAddCollider) {
    (void)modelAddCollider;
    // Equal codes keep the present blocks, which spares a trip through the pool.
    if (CodeStack.Equal(toCodeStack)) return;
    Clear();
    for (const ToyCode& code : toCodeStack.CodeList) {
        CodeStack.Add(code);
        engine::GameObject* obj = ToyPart::Create(code);
        obj->transform()->SetParent(transform(), false);
        _objectList.push_back(obj);
    }
    UpdateStackObjects();
}

// Heights add up from the bottom: blocks of 0.2 and 0.26 put the third at 0.46. Setting a block's
// scale to 1 keeps full scale, which its model carries.
void ToyStack::UpdateStackObjects() {
    float y = 0.f;
    for (engine::GameObject* obj : _objectList) {
        engine::Transform* t = obj->transform();
        t->SetLocalPosition({0.f, y, 0.f});
        t->SetLocalEulerAngles(glm::vec3(0.f));
        t->SetLocalScale(glm::vec3(1.f));
        if (const ToyPart* toy = obj->GetComponent<ToyPart>()) y += toy->GetHeight();
    }
}

}  // namespace TamselPuzzle
