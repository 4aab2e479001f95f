// The title and game scene builders.
#include "levels/SceneBuilders.h"

#include "editor/ContextPopup.h"
#include "editor/EditorCore.h"
#include "editor/LayerManager.h"
#include "editor/ObjectHighlightManager.h"
#include "editor/SelectionBox.h"
#include "engine/backend/AudioDevice.h"
#include "engine/backend/Display.h"
#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Json.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/io/Files.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LayerMask.h"
#include "engine/scene3d/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "input/BaseInputMouseModle.h"
#include "input/CameraControler.h"
#include "input/ControlManager.h"
#include "input/GestureManager.h"
#include "input/LayerManagerUI.h"
#include "input/MapBound.h"
#include "input/MouseCameraController.h"
#include "input/MouseUX.h"
#include "input/TouchToolPanel.h"
#include "input/TouchUX.h"
#include "levels/AudioManager.h"
#include "levels/ButtonEventManager.h"
#include "levels/EditorUIManager.h"
#include "levels/Environment.h"
#include "levels/GameSceneLocal.h"
#include "levels/GameSceneManager.h"
#include "levels/Global.h"
#include "levels/KeyCommander.h"
#include "levels/LevelManager.h"
#include "levels/MessageManager.h"
#include "levels/NCM.h"
#include "levels/SceneLocal.h"
#include "levels/SettingsAsset.h"
#include "levels/StoryDataManager.h"
#include "levels/SystemTool.h"
#include "levels/TitleDiorama.h"
#include "levels/TitleScene.h"
#include "levels/UiEventCenter.h"
#include "levels/UiToStateGraphRelay.h"
#include "online/OnlineScene.h"
#include "platform/PlatformManager.h"
#include "platform/SorvanelAgeTipButton.h"
#include "platform/SorvanelAntiPrivacyButton.h"
#include "ui/AutomatonPanel.h"
#include "ui/ConnerToolBar.h"
#include "ui/GameMenus.h"
#include "ui/GoalFinishPanel.h"
#include "ui/Handbook.h"
#include "ui/LevelFinishPanel.h"
#include "ui/LevelInfoText.h"
#include "ui/MainSystemToolBar.h"
#include "ui/MainToolPanel.h"
#include "ui/ModalOverlay.h"
#include "ui/NumLimitPanel.h"
#include "ui/ScenePopupPanel.h"
#include "ui/SceneViews.h"
#include "ui/ScratchBoard.h"
#include "ui/SettingsPanel.h"
#include "ui/StoryBookManager.h"
#include "ui/StoryLevelInfoPanel.h"
#include "ui/TitleMenus.h"
#include "ui/ToyGoalListUi.h"
#include "ui/ToyMakerManager.h"
#include "ui/story/CreditManager.h"
#include "ui/story/StoryBookLayout.h"
#include "world/Land.h"
#include "world/WorldModels.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"
#include "world/hex/HexGrid.h"

namespace TamselPuzzle {

namespace {

// A graph runner on `owner` with the graph asset at `path`; a graph that does not load is an error line
// and leaves the runner without a graph.
engine::FsmRunner* AddGraph(engine::GameObject* owner, const std::string& path) {
    auto* runner = owner->AddComponent<engine::FsmRunner>();
    auto loaded = engine::FsmGraph::LoadFile(path);
    if (!loaded) {
        engine::Log::Error("scene graph " + path + ": " + loaded.error);
        return runner;
    }
    runner->SetGraph(loaded.graph);
    return runner;
}

// The global settings, platform services and storage, as both scenes have them (platform before
// storage: storage takes the progress file's name from the build settings).
void AddSceneServices(bool withAudioDevice, bool loadSettingsOnStart) {
    auto* services = engine::GameObject::Create("Scene Services");
    services->AddComponent<Global>()->LoadAssets();
    services->AddComponent<PlatformManager>();  // reads the build settings as it wakes
    services->AddComponent<SystemTool>()->loadSettingsOnStart = loadSettingsOnStart;
    services->AddComponent<AudioManager>()->SetUp(engine::AudioDevice::Create(withAudioDevice));
    // The UI's pointer (with the virtual cursor standing in for it) and the button layer.
    auto* input = engine::GameObject::Create("Event System");
    input->AddComponent<engine::EventSystem>()->sendPointerEvents = true;
    input->AddComponent<InputControl::BaseInputMouseModle>();
    input->AddComponent<ControlManager>();
}

// The settings panel (both scenes), the handbook and the scratch board (game scene), over every other
// panel of the scene.
void BuildDialogCanvas(bool gameScene) {
    auto* canvas = engine::GameObject::Create("Dialog Canvas")->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 10;
    SettingsPanel::Build(canvas->gameObject());
    if (!gameScene) return;
    ScratchBoard::Build(canvas->gameObject());
    Handbook::Build(canvas->gameObject(),
                    MainSystemToolBar::Inst ? MainSystemToolBar::Inst->handbookRedDot.Get() : nullptr);
}

}  // namespace

void SceneBuilders::RegisterAll(bool withAudioDevice) {
    AutomatonSystem::RegisterCommands();
    NCM::RegisterCommands();
    StoryBookManager::RegisterCommands();
    CreditManager::RegisterCommands();
    CameraControler::RegisterCommands();
    MouseCameraController::RegisterCommands();
    MouseUX::RegisterCommands();
    CameraControler::RegisterLayers();
    engine::SceneManager::RegisterBuilder(
        PlatformManager::GetTitleSceneName(),
        [withAudioDevice](engine::Scene& s) { BuildTitleScene(s, withAudioDevice); });
    engine::SceneManager::RegisterBuilder(
        PlatformManager::GetGameSceneName(),
        [withAudioDevice](engine::Scene& s) { BuildGameScene(s, withAudioDevice, UiTypeForBuild()); });
}

void SceneBuilders::BuildTitleScene(engine::Scene&, bool withAudioDevice) {
    engine::Input::simulateMouseWithTouches = UiTypeForBuild() == EditorUIType::Touch;
    SceneViews::RegisterAll();
    ModalOverlay::Reset();
    auto* local = engine::GameObject::Create("Scene Local")->AddComponent<SceneLocal>();
    // The title's panels, before the platform services hide the buttons the build switches off.
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    TitleMenus::Build(canvas, *local);
    // The title applies the player's settings once they are read.
    AddSceneServices(withAudioDevice, true);
    // The tabletop takes its materials from the global settings.
    TitleDiorama::Build();
    auto* title = engine::GameObject::Create("Title Scene");
    AddGraph(title, TitleGraphPath());
    title->AddComponent<TitleScene>();
    title->AddComponent<StoryDataManager>();
    title->AddComponent<ButtonEventManager>();
    // The title's buttons speak to its graph.
    title->AddComponent<UiToStateGraphRelay>();
    GestureManager::Build(UiTypeForBuild() == EditorUIType::Touch);
    // The story book over the title's menus.
    if (StoryDataManager::Inst) StoryBookLayout::Build(canvas, StoryDataManager::Inst->storyData);
    OnlineScene::BuildTitle(canvas);
    // Shown by the platform services while the anti-addiction system runs.
    local->ageTipButton = SorvanelAgeTipButton::Build(canvas)->gameObject();
    local->privacyButton = SorvanelAntiPrivacyButton::Build(canvas)->gameObject();
    BuildDialogCanvas(false);
}

void SceneBuilders::BuildGameScene(engine::Scene&, bool withAudioDevice, EditorUIType uiType) {
    // On a touch screen the first finger is also the pointer, so the panels take taps.
    engine::Input::simulateMouseWithTouches = uiType == EditorUIType::Touch;
    WorldModels::RegisterAll();
    SceneViews::RegisterAll();
    ModalOverlay::Reset();
    AddSceneServices(withAudioDevice, false);
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    auto* rig = CameraControler::CreateRig(camera);
    rig->gameObject()->AddComponent<MapBound>();
    if (uiType == EditorUIType::Mouse) {
        rig->gameObject()->AddComponent<MouseCameraController>()->cameraDollyObject =
            rig->cameraDistanceObject;
    }
    auto* sceneHook = engine::GameObject::Create("Scene Hook");

    auto* map = engine::GameObject::Create("Land");
    // The map's cells lie in its local x/y plane with -z up; in the world the floor is x/z and y is up.
    map->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
    map->AddComponent<HexMapTools::HexGrid>();
    map->AddComponent<Land>();
    auto* systems = engine::GameObject::Create("Level Systems");
    systems->AddComponent<LevelManager>();
    systems->AddComponent<EditorCore>();
    systems->AddComponent<LayerManager>();
    systems->AddComponent<ObjectHighlightManager>();
    auto* automatonObject = engine::GameObject::Create("Automaton");
    AddGraph(automatonObject, AutomatonSystem::RunGraphPath());
    automatonObject->AddComponent<AutomatonSystem>();
    automatonObject->AddComponent<GoalManager>();
    auto* environment = systems->AddComponent<Environment>();
    environment->LoadPresets();
    if (Global::Inst)
        for (const std::string& name : Global::Inst->assets.matBlockEarth)
            environment->landMaterials.push_back(Global::Inst->GetMaterial(name));
    // The sun: from behind the viewer's left shoulder, high enough that shadows stay short.
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->transform()->SetLocalEulerAngles({55.f, 35.f, 0.f});
    sun->color = {1.f, 0.96f, 0.88f, 1.f};
    sun->intensity = 0.85f;

    auto* ui = engine::GameObject::Create("Canvas");
    ui->AddComponent<engine::ui::Canvas>();
    auto* muteRoot = engine::GameObject::Create("Canvas - Mutable", ui->transform());
    ui->AddComponent<EditorUIManager>();
    engine::GameObject::Create("Selection Box", ui->transform())->AddComponent<SelectionBox>();
    ui->AddComponent<UiEventCenter>();
    ui->AddComponent<MessageManager>();
    // The heads-up panels; the corner panel stays out of the muted part (it brings the UI back).
    ScenePopupPanel::Build(muteRoot);
    AutomatonPanel::Build(muteRoot);
    MainSystemToolBar::Build(muteRoot);
    GoalFinishPanel::Build(muteRoot);
    LevelFinishPanel::Build(muteRoot);
    StoryLevelInfoPanel::Build(muteRoot);
    LevelInfoText::Build(muteRoot);
    MainToolPanel::Build(muteRoot, uiType == EditorUIType::Touch);
    NumLimitPanel::Build(muteRoot);
    LayerManagerUI::Build(muteRoot);
    ContextPopup::Build(muteRoot);
    ConnerToolBar::Build(ui);
    ToyGoalListUi::Build(muteRoot);
    ToyMakerManager::Build(ui);
    GameMenus::Build(ui, muteRoot);
    OnlineScene::BuildGame(ui);
    BuildDialogCanvas(true);

    auto* flow = engine::GameObject::Create("Game Scene");
    // The reference holder is set up before its Awake reads the type.
    flow->SetActive(false);
    auto* local = flow->AddComponent<GameSceneLocal>();
    local->editorUIType = uiType;
    local->uiRoots = {ui};
    local->uiMuteRoot = muteRoot;
    local->SceneHook = sceneHook->transform();
    local->MainCamera = camera;
    AddGraph(flow, GameGraphPath());
    // UI names also reach the scene graph itself.
    flow->AddComponent<UiToStateGraphRelay>();
    flow->AddComponent<GameSceneManager>();
    flow->AddComponent<KeyCommander>();
    flow->SetActive(true);
    if (uiType == EditorUIType::Mouse) MouseUX::BuildSceneObjects(ui, map);
    if (uiType == EditorUIType::Touch) {
        TouchUX::BuildSceneObjects(muteRoot);
        TouchToolPanel::Attach();
    }
    GestureManager::Build(uiType == EditorUIType::Touch);
}

EditorUIType SceneBuilders::UiTypeForBuild() {
    if (CommandLineUiType) return *CommandLineUiType;
    const std::filesystem::path file = engine::Paths::DataDir() / kInputSettingsFile;
    if (auto text = engine::Files::ReadText(file)) {
        auto parsed = engine::Json::Parse(*text, file.string());
        if (parsed.error.empty()) {
            engine::Json::Reader r(parsed.value, file.string());
            const std::string type = r.String("editorUIType");
            if (type == "Touch") return EditorUIType::Touch;
            if (type == "Mouse") return EditorUIType::Mouse;
            engine::Log::Warning(file.string() + ": editorUIType is \"" + type +
                                 "\"; use \"Touch\" or \"Mouse\"");
        } else {
            engine::Log::Warning(parsed.error);
        }
    }
    if (engine::Display::OnlyTouchScreens()) return EditorUIType::Touch;
    const auto build = SettingsAsset::LoadOrDefault<BuildSettings>(BuildSettings::kAssetName);
    const bool phone = build.targetPlatform == BuildTargetPlatform::Android ||
                       build.targetPlatform == BuildTargetPlatform::IOS;
    return phone ? EditorUIType::Touch : EditorUIType::Mouse;
}

std::string SceneBuilders::TitleGraphPath() {
    return (engine::Paths::AssetsDir() / "graphs" / "title.json").string();
}
std::string SceneBuilders::GameGraphPath() {
    return (engine::Paths::AssetsDir() / "graphs" / "game.json").string();
}

}  // namespace TamselPuzzle
