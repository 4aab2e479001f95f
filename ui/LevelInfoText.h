// The level label of the game scene's heads-up display: the story level's number and title.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace TamselPuzzle {

class LevelInfoText : public engine::Component {
  public:
    static inline LevelInfoText* _inst = nullptr;
    engine::ui::Text* _text = nullptr;

    // The label under `parent`, top centre of the screen.
    static LevelInfoText* Build(engine::GameObject* parent);

    void Awake() override { _inst = this; }
    void Start() override { UpdateText(); }
    void OnDestroy() override;

    static void UpdateText();
    // "NN  title" for a story level (NN its place in the story), empty for any other name.
    static std::string LabelFor(const std::string& levelName);
};

}  // namespace TamselPuzzle
