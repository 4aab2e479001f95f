// The credits after the story's end: one page at a time, and the credits graph asks whether more follow.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class FsmRunner;
}

namespace TamselPuzzle {

class CreditManager : public engine::Component {
  public:
    static constexpr const char* kViewName = "CreditsBackground";

    std::string creditFinishedEvent = "credits finished";
    std::string creditNotFinishedEvent = "credits next";
    std::vector<engine::GameObject*> pageList;
    static inline CreditManager* _inst = nullptr;
    int _currentPage = 0;
    engine::FsmRunner* _fsm = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetPage();
    static void NextPage();
    static void CheckFinished();
    // The credits graph's commands.
    static void RegisterCommands();

  private:
    void _showPage();
};

}  // namespace TamselPuzzle
