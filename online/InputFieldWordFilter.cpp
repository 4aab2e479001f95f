// Masking typed text.
#include "online/InputFieldWordFilter.h"

#include "engine/core/GameObject.h"
#include "online/WordFilter.h"
#include "platform/PlatformManager.h"
#include "ui/TextInputField.h"

namespace TamselPuzzle {

void InputFieldWordFilter::Start() {
    if (!PlatformManager::Inst || !PlatformManager::Inst->build.useWordFilter) return;
    _inputField = gameObject()->GetComponent<TextInputField>();
    if (!_inputField) return;
    auto life = LifeToken();
    _inputField->AddValueChangedListener([this, life](const std::string& text) {
        if (life.expired() || !_inputField) return;
        // Setting the masked text raises no further change once it is settled.
        _inputField->SetText(WordFilter::SearchFilterWordAndReplace(text));
    });
}

}  // namespace TamselPuzzle
