// The online screens of the two scenes.
#include "online/OnlineScene.h"

#include "online/AccountManagePanel.h"
#include "online/AccountMapPanel.h"
#include "online/AuthorDetailPanel.h"
#include "online/ChangeNicknamePanel.h"
#include "online/CloudFinishPanel.h"
#include "online/CloudMainMenu.h"
#include "online/CloudMapManager.h"
#include "online/FreePlayCloudSide.h"
#include "online/NetworkLoginPanel.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/RegisterOkPanel.h"

namespace TamselPuzzle {

// Creates the network manager object and then puts the online panels of one scene on its canvas:
// BuildTitle serves the title scene, BuildGame the game scene. Both create the manager before the
// first panel and build the message panel at the end.
void OnlineScene::BuildTitle(engine::GameObject* canvas) {
    engine::GameObject::Create("Network Manager")->AddComponent<NetworkManager>();
    CloudMapManager::Build(canvas);
    FreePlayCloudSide::Join();
    AccountManagePanel::Build(canvas);
    AccountMapPanel::Build(canvas);
    AuthorDetailPanel::Build(canvas);
    ChangeNicknamePanel::Build(canvas);
    NetworkLoginPanel::Build(canvas);
    RegisterOkPanel::Build(canvas);
    // Keep this call last: a panel built after it would lie over the messages.
    NetworkMessagePanel::Build(canvas);
}

// Creates a manager object of its own, just as BuildTitle does, and keeps the same order: manager,
// panels, message panel.
void OnlineScene::BuildGame(engine::GameObject* canvas) {
    engine::GameObject::Create("Network Manager")->AddComponent<NetworkManager>();
    CloudMainMenu::Build(canvas);
    CloudFinishPanel::Build(canvas);
    NetworkMessagePanel::Build(canvas);
}

}  // namespace TamselPuzzle
