// One level of a level page: its icon, coin marks and the levels it waits for.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace TamselPuzzle {

class LevelIcon : public engine::Component,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
  public:
    engine::ui::Button* button = nullptr;
    std::string iconTexture;
    std::string iconSelectedTexture;
    engine::ui::Image* iconImage = nullptr;
    engine::GameObject* iconEmpty = nullptr;  // shown while the level cannot be played
    engine::GameObject* coinIconLayout = nullptr;
    std::vector<engine::ui::Toggle*> coinIcons;
    std::string mapName;  // empty on a decorative icon
    std::vector<std::string> depMapNames;
    int totalCoinNum = 1;
    int currentCoinNum = 0;
    glm::vec3 iconScale{1.f};

    void Start() override;
    void OnPointerEnter(const engine::PointerEventData&) override;
    void OnPointerExit(const engine::PointerEventData&) override;

    void OnButtonClicked();
    void SetCoinNumber(int num);
    // Toggle k shown below totalCoinNum, on below currentCoinNum.
    void UpdateCoinToggles();
    void SetAvailable(bool available);
    void ShowTexture(bool selected);
};

}  // namespace TamselPuzzle
