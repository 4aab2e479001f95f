// The toy models and the view side of building, village and creature models, built in code.
#include "world/views/ViewModels.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/scene3d/Pools.h"
#include "levels/DroviTweenPosition.h"
#include "ui/SolutionIcon.h"
#include "world/objects/Manufacture.h"
#include "world/objects/ModelRenderer.h"
#include "world/objects/Station.h"
#include "world/objects/ToyCodeTable.h"
#include "world/views/AssemblyFactory.h"
#include "world/views/ClockTower.h"
#include "world/views/Factory.h"
#include "world/views/Human.h"
#include "world/views/ModelBounds.h"
#include "world/views/PortalObject.h"
#include "world/views/SoloObject.h"
#include "world/views/StationObject.h"
#include "world/views/ToyFinishEffect.h"
#include "world/views/ToyPart.h"
#include "world/views/ToyStack.h"
#include "world/views/Warehouse.h"

namespace TamselPuzzle {

using engine::GameObject;
using engine::Transform;

namespace {

// Block sizes of the toy models: a hex prism of radius 0.25, 0.2 high at normal height.
constexpr float ToyRadius = 0.25f;
constexpr float ToyHeight = 0.2f;

GameObject* Part(GameObject* parent, const std::string& name, const std::string& mesh,
                 const std::string& material) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* r = go->AddComponent<ModelRenderer>();
    r->mesh = mesh;
    r->material = material;
    return go;
}

GameObject* Child(GameObject* parent, const std::string& name) {
    if (Transform* t = parent->transform()->Find(name)) return t->gameObject();
    return GameObject::Create(name, parent->transform());
}

template <typename T>
T* Ensure(GameObject* go) {
    if (T* c = go->GetComponent<T>()) return c;
    return go->AddComponent<T>();
}

std::vector<GameObject*> ChildrenNamed(GameObject* model, const std::string& name) {
    std::vector<GameObject*> out;
    for (Transform* c : model->transform()->children()) {
        if (c->gameObject()->name() == name) out.push_back(c->gameObject());
    }
    return out;
}

GameObject* BuildToyPart(Transform* group) {
    GameObject* root = GameObject::Create(ToyPart::ObjectName, group);
    root->SetActive(false);  // wired before its first Awake
    GameObject* animObj = GameObject::Create("anim", root->transform());
    auto* animator = animObj->AddComponent<engine::Animator>();
    Transform* anim = animObj->transform();
    animator->AddListener([anim](const engine::AnimatorCall& call) {
        if (call.kind != engine::AnimatorCallKind::Play) return;
        if (call.name == "toy_show") {
            engine::Tween::KillTarget(anim);
            anim->SetLocalScale(glm::vec3(0.f));
            engine::Tween::Scale(anim, glm::vec3(1.f), 0.25f).SetEase(engine::Ease::OutBack);
        } else if (call.name == "toy_hide") {
            engine::Tween::KillTarget(anim);
            engine::Tween::Scale(anim, glm::vec3(0.f), 0.25f).SetEase(engine::Ease::InBack);
        }
    });
    auto* toy = root->AddComponent<ToyPart>();
    toy->anim = anim;
    return root;
}

GameObject* BuildToyModel(Transform* group, const std::string& id) {
    const ToyCode code = ToyCode::FromPoolId(id, 0);
    GameObject* root = GameObject::Create(id, group);
    const float height = ToyHeight * (code.IsSquash() ? 0.5f : code.IsStretch() ? 2.f : 1.f);
    std::string mesh = code.IsPrism() ? "toy_prism" : "toy_pyramid";
    if (code.Cut) mesh += "_half";
    GameObject* body = Part(root, "body", mesh, code.Polished ? "matToyPolished" : "matToy");
    body->transform()->SetLocalScale({1.f, height / ToyHeight, 1.f});
    // Holes: one marker per filled slot, its kind in the mesh name.
    const int holes[2] = {code.Subtract1, code.Subtract2};
    for (int slot = 0; slot < 2; ++slot) {
        if (holes[slot] == 0) continue;
        GameObject* hole = Part(root, "hole" + std::to_string(slot + 1),
                                "toy_hole" + std::to_string(holes[slot]), "matToyHole");
        hole->transform()->SetLocalPosition({slot == 0 ? 0.f : ToyRadius * 0.5f, height * 0.5f, 0.f});
    }
    auto* bounds = root->AddComponent<ModelBounds>();
    const float halfWidth = code.Cut ? ToyRadius * 0.5f : ToyRadius;
    bounds->min = {-halfWidth, 0.f, -ToyRadius};
    bounds->max = {halfWidth, height, ToyRadius};
    return root;
}

GameObject* BuildToyFinishEffect(Transform* group) {
    GameObject* root = GameObject::Create(ToyFinishEffect::ObjectName, group);
    root->SetActive(false);
    GameObject* stackObj = GameObject::Create("stack", root->transform());
    auto* effect = root->AddComponent<ToyFinishEffect>();
    effect->stack = stackObj->AddComponent<ToyStack>();
    return root;
}

std::shared_ptr<const engine::FsmGraph> LoadGraph(const std::string& asset) {
    auto json = engine::Assets::LoadJson(asset);
    if (!json) {
        engine::Log::Error(json.error);
        return nullptr;
    }
    auto loaded = engine::FsmGraph::Load(json.value, asset);
    if (!loaded) {
        engine::Log::Error("graph " + asset + ": " + loaded.error);
        return nullptr;
    }
    return loaded.graph;
}

void GiveGraph(GameObject* model, std::shared_ptr<const engine::FsmGraph> graph) {
    if (!graph) return;
    Ensure<engine::FsmRunner>(model)->SetGraph(std::move(graph));
}

bool IsShop(const std::string& id) {
    return id.size() == 8 && id.rfind("factory", 0) == 0 && id[7] >= '1' && id[7] <= '7';
}

// The renderers of a model's visible parts, the icon and highlight left out.
std::vector<GameObject*> VisibleParts(GameObject* model) {
    std::vector<GameObject*> out;
    for (ModelRenderer* r : model->GetComponentsInChildren<ModelRenderer>(true)) {
        GameObject* go = r->gameObject();
        if (go->GetComponentInParent<SolutionIcon>()) continue;
        const std::string& n = go->name();
        if (n == "highlight" || n == "exclamationMark") continue;
        out.push_back(go);
    }
    return out;
}

}  // namespace

void ViewModels::RegisterModels() {
    PortalObject::RegisterCommands();
    Human::RegisterCommands();
    DroviTweenPosition::RegisterAction();
    engine::Pools::RegisterModel(ToyPart::PoolName, ToyPart::ObjectName, BuildToyPart);
    for (const ToyCodeEntry& entry : ToyCodeTable::ValidCodes()) {
        const std::string id(entry.poolId);
        engine::Pools::RegisterModel(ToyPart::PoolName, id,
                                     [id](Transform* group) { return BuildToyModel(group, id); });
    }
    engine::Pools::RegisterModel("Main", ToyFinishEffect::ObjectName, BuildToyFinishEffect);
    for (int kind = 1; kind <= 15; ++kind) {
        const std::string& id = Station::GetPoolId(static_cast<StationType>(kind));
        engine::Pools::RegisterModel("Main", id,
                                     [id](Transform* group) { return BuildBuildingModel(id, group); });
    }
    auto solos = [](const char* pool, const std::string& prefix, int count) {
        for (int i = 1; i <= count; ++i) {
            const std::string id = prefix + std::to_string(i);
            engine::Pools::RegisterModel(pool, id,
                                         [id](Transform* group) { return BuildSoloModel(id, group); });
        }
    };
    solos("Village", "village", 23);
    solos("Creature", "creature", 12);
    solos("Creature", "creature_human", 4);
}

std::shared_ptr<const engine::FsmGraph> ViewModels::PortalGraph() {
    PortalObject::RegisterCommands();
    static std::shared_ptr<const engine::FsmGraph> graph = LoadGraph("graphs/portal.json");
    return graph;
}

std::shared_ptr<const engine::FsmGraph> ViewModels::HumanGraph() {
    Human::RegisterCommands();
    static std::shared_ptr<const engine::FsmGraph> graph = LoadGraph("graphs/human.json");
    return graph;
}

void ViewModels::AttachBuildingViews(GameObject* model, const std::string& modelId) {
    if (!model) return;
    GameObject* highlight = Child(model, "highlight");
    GameObject* icon = Child(model, "SolutionIcon");
    Ensure<SolutionIcon>(icon);
    icon->SetActive(false);

    const bool gate = modelId == "Gate";
    const bool portal = modelId == "Portal";
    if (gate || portal || IsShop(modelId)) {
        std::vector<GameObject*> paint = ChildrenNamed(model, "paint");
        if (paint.empty() && (gate || portal || modelId == "factory6")) {
            paint.push_back(Part(model, "paint", "paint_" + modelId, "matPaint"));
        }
        GameObject* animObj = Child(model, "animator");
        Ensure<engine::Animator>(animObj);
        auto* factory = Ensure<Factory>(model);
        factory->paintObject = paint;
        factory->animationObject = animObj;
    }
    if (portal) {
        GameObject* mark = model->transform()->Find("exclamationMark")
                               ? model->transform()->Find("exclamationMark")->gameObject()
                               : Part(model, "exclamationMark", "exclamation", "matWarning");
        mark->transform()->SetLocalPosition({0.f, 1.2f, 0.f});
        mark->SetActive(false);
        auto* view = Ensure<PortalObject>(model);
        view->exclamationMark = mark;
        GiveGraph(model, PortalGraph());
        view->_fsmOwner = model->GetComponent<engine::FsmRunner>();
    } else if (modelId == "Warehouse") {
        GameObject* balloon = Child(model, "balloon");
        balloon->transform()->SetLocalPosition({0.f, 0.8f, 0.f});
        if (!balloon->GetComponent<ModelRenderer>()) {
            auto* r = balloon->AddComponent<ModelRenderer>();
            r->mesh = "balloon";
            r->material = "matBalloon";
        }
        GameObject* toyRoot = Child(balloon, "toyRoot");
        toyRoot->transform()->SetLocalPosition({0.f, -0.35f, 0.f});
        GameObject* animObj = Child(model, "animator");
        auto* animator = Ensure<engine::Animator>(animObj);
        Transform* balloonT = balloon->transform();
        animator->AddListener([balloonT](const engine::AnimatorCall& call) {
            if (call.kind != engine::AnimatorCallKind::SetBool || call.name != "isWorking") return;
            engine::Tween::KillTarget(balloonT);
            engine::Tween::LocalMoveY(balloonT, call.value != 0.f ? 1.1f : 0.8f, 0.4f)
                .SetEase(engine::Ease::OutQuad);
        });
        auto* view = Ensure<Warehouse>(model);
        view->toyRoot = toyRoot->transform();
        view->animator = animator;
    } else if (modelId == "ClockTower") {
        std::vector<GameObject*> doors = ChildrenNamed(model, "door");
        for (int i = static_cast<int>(doors.size()); i < 4; ++i) {
            doors.push_back(Part(model, "door" + std::to_string(i + 1), "clock_door", "matDoor"));
        }
        auto* view = Ensure<ClockTower>(model);
        view->door1 = doors[0]->transform();
        view->door2 = doors[1]->transform();
        view->door3 = doors[2]->transform();
        view->door4 = doors[3]->transform();
    } else if (modelId == "assembly") {
        GameObject* animObj = Child(model, "animator");
        Ensure<engine::Animator>(animObj);
        GameObject* stackObj = Child(model, "toyStack");
        stackObj->transform()->SetLocalPosition({0.f, 0.45f, 0.f});
        Ensure<ToyStack>(stackObj);
        auto* view = Ensure<AssemblyFactory>(model);
        view->animatorObject = animObj;
        view->toyStackObject = stackObj;
        view->_toyStack = stackObj->GetComponent<ToyStack>();
    } else if (modelId == "manufacture") {
        auto shape = [&](const char* name, const char* mesh) {
            Transform* t = model->transform()->Find(name);
            GameObject* go = t ? t->gameObject() : Part(model, name, mesh, "matToy");
            go->transform()->SetLocalPosition({0.f, 0.5f, 0.f});
            Ensure<engine::Animator>(go);
            return go;
        };
        GameObject* prism = shape("prism", "toy_prism");
        GameObject* pyramid = shape("pyramid", "toy_pyramid");
        auto* view = Ensure<Manufacture>(model);
        view->prismObject = prism;
        view->pyramidObject = pyramid;
        view->UpdateModel();
    }

    auto* station = Ensure<StationObject>(model);
    station->modelList = VisibleParts(model);
    station->highlightObject = highlight;
    station->solutionIcon = icon;
}

void ViewModels::AttachSoloViews(GameObject* model, const std::string& modelId) {
    if (!model) return;
    GameObject* highlight = Child(model, "highlight");
    auto* solo = Ensure<SoloObject>(model);
    solo->modelList = VisibleParts(model);
    solo->highlightModel = highlight;
    if (modelId.rfind("creature_human", 0) == 0) {
        solo->type = SoloObjectType::Human;
        GameObject* character = Child(model, "character");
        // The body walks with the character.
        for (GameObject* body : ChildrenNamed(model, "body"))
            body->transform()->SetParent(character->transform(), false);
        Ensure<Human>(model)->characterObject = character->transform();
        GiveGraph(model, HumanGraph());
    }
}

GameObject* ViewModels::BuildBuildingModel(const std::string& modelId, Transform* parent) {
    GameObject* root = GameObject::Create(modelId, parent);
    Part(root, "body", "building_" + modelId, "matBuilding");
    AttachBuildingViews(root, modelId);
    return root;
}

GameObject* ViewModels::BuildSoloModel(const std::string& modelId, Transform* parent) {
    GameObject* root = GameObject::Create(modelId, parent);
    Part(root, "body", "solo_" + modelId, "matSolo");
    AttachSoloViews(root, modelId);
    return root;
}

}  // namespace TamselPuzzle
