// The toy models and the view side of building, village and creature models, built in code.
#include "world/views/ViewModels.h"

#include <map>
#include <vector>

#include "editor/GameHighlightObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Pools.h"
#include "levels/DroviTweenPosition.h"
#include "ui/ExclamationMark3D.h"
#include "ui/SolutionIcon.h"
#include "world/hex/HexCalculator.h"
#include "world/hex/HexUtility.h"
#include "world/objects/AttachObject.h"
#include "world/objects/Manufacture.h"
#include "world/objects/ModelMeshes.h"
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
// Squashed and stretched models are 0.1 and 0.4 high. The body mesh is scaled by the ratio to this
// value, so it has to match the mesh's own height.
constexpr float ToyHeight = 0.2f;

// Makes a new child on each call. Callers that may meet an existing part look for it first.
GameObject* Part(GameObject* parent, const std::string& name, const std::string& mesh,
                 const std::string& material) {
    GameObject* go = GameObject::Create(name, parent->transform());
    ModelMeshes::AddRenderer(go, mesh, material);
    return go;
}

// Reuses a child of that name, so attaching views to a model that already brings the part, or
// doing it again, makes no second one.
GameObject* Child(GameObject* parent, const std::string& name) {
    if (Transform* t = parent->transform()->Find(name)) return t->gameObject();
    return GameObject::Create(name, parent->transform());
}

// The component counterpart of Child: an existing one is kept with its state.
template <typename T>
T* Ensure(GameObject* go) {
    if (T* c = go->GetComponent<T>()) return c;
    return go->AddComponent<T>();
}

// Looks at direct children, in their order, and returns a separate list, so a caller may reparent
// the results while looping over them.
std::vector<GameObject*> ChildrenNamed(GameObject* model, const std::string& name) {
    std::vector<GameObject*> out;
    for (Transform* c : model->transform()->children()) {
        if (c->gameObject()->name() == name) out.push_back(c->gameObject());
    }
    return out;
}

// The root stays inactive until anim is assigned, because ToyPart::Awake reads its animator
// through that pointer.
GameObject* BuildToyPart(Transform* group) {
    GameObject* root = GameObject::Create(ToyPart::ObjectName, group);
    root->SetActive(false);  // wired before its first Awake
    GameObject* animObj = GameObject::Create("anim", root->transform());
    auto* animator = animObj->AddComponent<engine::Animator>();
    Transform* anim = animObj->transform();
    // Play calls on this animator are carried out here as tweens, so the names must match those in
    // PlayShow and PlayHide. Other calls are ignored.
    animator->AddListener([anim](const engine::AnimatorCall& call) {
        if (call.kind != engine::AnimatorCallKind::Play) return;
        if (call.name == "toy_show") {
            // A hide may still be running on the same transform; both tweens would write its
            // scale.
            engine::Tween::KillTarget(anim);
            // PlayShow has just set the scale to 1, so the growth needs its start at 0 set here.
            anim->SetLocalScale(glm::vec3(0.f));
            engine::Tween::Scale(anim, glm::vec3(1.f), 0.25f).SetEase(engine::Ease::OutBack);
        } else if (call.name == "toy_hide") {
            engine::Tween::KillTarget(anim);
            // The 0.25 s is shorter than ToyPart::ChangeDelay of 0.3 s, so the old block has
            // shrunk away before its model is swapped or the block removed.
            engine::Tween::Scale(anim, glm::vec3(0.f), 0.25f).SetEase(engine::Ease::InBack);
        }
    });
    auto* toy = root->AddComponent<ToyPart>();
    toy->anim = anim;
    return root;
}

// The look is worked out from the id alone: the code read from it picks height, mesh, material and
// holes. The paint colour and full scale are put on later by ToyPart::UpdateModel.
GameObject* BuildToyModel(Transform* group, const std::string& id) {
    const ToyCode code = ToyCode::FromPoolId(id, 0);
    GameObject* root = GameObject::Create(id, group);
    const float height = ToyHeight * (code.IsSquash() ? 0.5f : code.IsStretch() ? 2.f : 1.f);
    std::string mesh = code.IsPrism() ? "toy_prism" : "toy_pyramid";
    if (code.Cut) mesh += "_half";
    GameObject* body = Part(root, "body", mesh, code.Polished ? "matToyPolished" : "matToy");
    // Height changes stretch y alone: a squashed block gets 0.5 and a stretched one 2, while the
    // radius stays the same.
    body->transform()->SetLocalScale({1.f, height / ToyHeight, 1.f});
    // Holes: one marker per filled slot, its kind in the mesh name.
    const int holes[2] = {code.Subtract1, code.Subtract2};
    for (int slot = 0; slot < 2; ++slot) {
        if (holes[slot] == 0) continue;
        GameObject* hole = Part(root, "hole" + std::to_string(slot + 1),
                                "toy_hole" + std::to_string(holes[slot]), "matToyHole");
        // The first hole sits in the middle and the second 0.125 to the side, both at half the
        // block's height, so the two markers do not coincide.
        hole->transform()->SetLocalPosition({slot == 0 ? 0.f : ToyRadius * 0.5f, height * 0.5f, 0.f});
    }
    auto* bounds = root->AddComponent<ModelBounds>();
    // A cut block is half as wide in x: 0.125 instead of 0.25 on the side of the bounds. Its depth
    // stays whole.
    const float halfWidth = code.Cut ? ToyRadius * 0.5f : ToyRadius;
    bounds->min = {-halfWidth, 0.f, -ToyRadius};
    // The top of these bounds is what ToyPart::GetHeight works from, so it must agree with the
    // body's height or stacked blocks would overlap or leave gaps.
    bounds->max = {halfWidth, height, ToyRadius};
    return root;
}

// As with the toy block, the root is inactive while it is wired, so the stack pointer is set
// before the effect can wake.
GameObject* BuildToyFinishEffect(Transform* group) {
    GameObject* root = GameObject::Create(ToyFinishEffect::ObjectName, group);
    root->SetActive(false);
    GameObject* stackObj = GameObject::Create("stack", root->transform());
    auto* effect = root->AddComponent<ToyFinishEffect>();
    effect->stack = stackObj->AddComponent<ToyStack>();
    return root;
}

// A file that cannot be read and a graph that cannot be built are both logged and give null, which
// callers must accept.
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

// With a null graph the model gets no runner and is otherwise left usable as a plain model.
void GiveGraph(GameObject* model, std::shared_ptr<const engine::FsmGraph> graph) {
    if (!graph) return;
    Ensure<engine::FsmRunner>(model)->SetGraph(std::move(graph));
}

bool IsShop(const std::string& id) {
    // Accepts "factory1" to "factory7". The length test comes first, so index 7 exists, and it
    // also turns away a longer id such as "factory12".
    return id.size() == 8 && id.rfind("factory", 0) == 0 && id[7] >= '1' && id[7] <= '7';
}

// A building stands in its block's frame (the grid plane x-y, up along -z); its parts are made y up
// under this child.
GameObject* Upright(GameObject* model) {
    if (Transform* t = model->transform()->Find("upright")) return t->gameObject();
    GameObject* up = GameObject::Create("upright", model->transform());
    // Turning by -90 degrees about x carries the child's +y onto the model's -z, which is up in
    // the block's frame.
    up->transform()->SetLocalEulerAngles({-90.f, 0.f, 0.f});
    return up;
}

// The renderers of a model's visible parts, the icon and highlight left out.
std::vector<GameObject*> VisibleParts(GameObject* model) {
    std::vector<GameObject*> out;
    // The true argument takes in inactive children as well, so parts that are hidden at this
    // moment also get the lock look.
    for (engine::MeshRenderer* r : model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        GameObject* go = r->gameObject();
        // The parents are searched because the mark's renderers sit on its bar and dot, below the
        // object with the component.
        if (go->GetComponentInParent<SolutionIcon>() || go->GetComponentInParent<ExclamationMark3D>())
            continue;
        if (go->name() == "highlight") continue;
        out.push_back(go);
    }
    return out;
}

}  // namespace

// Registers builders by pool and id, without building a model here. Each lambda holds its own copy
// of the id, since it outlives the loop that made it.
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
    // The loop runs over StationType values 1 to 15, so a new building kind beyond them needs a
    // higher bound here.
    for (int kind = 1; kind <= 15; ++kind) {
        const std::string& id = Station::GetPoolId(static_cast<StationType>(kind));
        engine::Pools::RegisterModel("Main", id,
                                     [id](Transform* group) { return BuildBuildingModel(id, group); });
    }
    // Ids are the prefix and a number from 1, such as "village1" to "village23". The pool is
    // passed separately, because animals and people share "Creature".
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

// The graph is loaded on the first call and shared by the portals. The commands are registered
// before that load, whichever caller comes first. A failed load is kept too, so later calls return
// null without another try.
std::shared_ptr<const engine::FsmGraph> ViewModels::PortalGraph() {
    PortalObject::RegisterCommands();
    static std::shared_ptr<const engine::FsmGraph> graph = LoadGraph("graphs/portal.json");
    return graph;
}

// Works like PortalGraph: one load, one shared graph, with the commands registered ahead of it.
std::shared_ptr<const engine::FsmGraph> ViewModels::HumanGraph() {
    Human::RegisterCommands();
    static std::shared_ptr<const engine::FsmGraph> graph = LoadGraph("graphs/human.json");
    return graph;
}

// Takes a bare model or one that already has some parts, and adds what its id calls for. The
// moving parts come first and StationObject last, because its part list is gathered from the
// finished model.
void ViewModels::AttachBuildingViews(GameObject* model, const std::string& modelId) {
    if (!model) return;
    GameObject* highlight = Child(model, "highlight");
    GameObject* icon = Child(model, "SolutionIcon");
    Ensure<SolutionIcon>(icon);
    // Hidden at first; StationObject::UpdateSolutionIcon turns it on when the building is marked
    // and the editor is open.
    icon->SetActive(false);

    GameObject* up = Upright(model);
    const bool gate = modelId == "Gate";
    const bool portal = modelId == "Portal";
    if (gate || portal || IsShop(modelId)) {
        std::vector<GameObject*> paint = ChildrenNamed(model, "paint");
        // Of the shops, "factory6" alone gets a plate made for it. The others pass on whatever
        // "paint" children the model has, possibly none.
        if (paint.empty() && (gate || portal || modelId == "factory6")) {
            // A plate on the ground that shows the group or paint colour (in the block's frame: up is -z).
            GameObject* plate = Part(model, "paint", "paint_" + modelId, "matPaint");
            plate->transform()->SetLocalEulerAngles({-90.f, 0.f, 0.f});
            plate->transform()->SetLocalPosition({0.f, 0.f, -0.05f});
            paint.push_back(plate);
        }
        GameObject* animObj = Child(model, "animator");
        auto* animator = Ensure<engine::Animator>(animObj);
        // The hinge must already exist under "upright"; BuildBuildingModel makes it for a gate
        // before this call. Models without one get no listener.
        if (Transform* hinge = up->transform()->Find("barHinge")) {
            animator->AddListener([hinge](const engine::AnimatorCall& call) {
                if (call.kind != engine::AnimatorCallKind::SetBool || call.name != "isOpen") return;
                // A gate told to close while still opening turns back from its current angle
                // instead of having two tweens pull at it.
                engine::Tween::KillTarget(hinge);
                // A value other than 0 turns the bar up by 80 degrees about the hinge; 0 brings it
                // back level.
                engine::Tween::LocalRotate(hinge, {0.f, 0.f, call.value != 0.f ? 80.f : 0.f}, 0.3f);
            });
        }
        auto* factory = Ensure<Factory>(model);
        factory->paintObject = paint;
        factory->animationObject = animObj;
    }
    if (portal) {
        // The warning mark floats a unit above the portal in the block's frame (up is -z) and spins about
        // the vertical; its bar and dot are made y up.
        GameObject* mark = Child(model, "exclamationMark");
        Ensure<ExclamationMark3D>(mark);
        // The bar and dot are made together with their parent, so finding "upright" means both are
        // there.
        if (!mark->transform()->Find("upright")) {
            GameObject* markUp = GameObject::Create("upright", mark->transform());
            markUp->transform()->SetLocalEulerAngles({-90.f, 0.f, 0.f});
            Part(markUp, "bar", "exclamation", "matWarning")
                ->transform()
                ->SetLocalPosition({0.f, 0.12f, 0.f});
            GameObject* dot = Part(markUp, "dot", "exclamation", "matWarning");
            dot->transform()->SetLocalPosition({0.f, -0.12f, 0.f});
            // The dot is the bar's mesh shortened to 0.27 of its height.
            dot->transform()->SetLocalScale({1.f, 0.27f, 1.f});
        }
        mark->SetActive(false);
        auto* view = Ensure<PortalObject>(model);
        view->exclamationMark = mark;
        // The runner is created by this step, so _fsmOwner can be read just after it. If the graph
        // failed to load and the model has no runner, _fsmOwner is null.
        GiveGraph(model, PortalGraph());
        view->_fsmOwner = model->GetComponent<engine::FsmRunner>();
    } else if (modelId == "Warehouse") {
        GameObject* balloon = Child(up, "balloon");
        balloon->transform()->SetLocalPosition({0.f, 0.8f, 0.f});
        if (!balloon->GetComponent<engine::MeshRenderer>())
            ModelMeshes::AddRenderer(balloon, "balloon", "matBalloon");
        // Being a child of the balloon, toyRoot rises and sinks with it, 0.35 below its origin.
        GameObject* toyRoot = Child(balloon, "toyRoot");
        toyRoot->transform()->SetLocalPosition({0.f, -0.35f, 0.f});
        GameObject* animObj = Child(model, "animator");
        auto* animator = Ensure<engine::Animator>(animObj);
        Transform* balloonT = balloon->transform();
        animator->AddListener([balloonT](const engine::AnimatorCall& call) {
            if (call.kind != engine::AnimatorCallKind::SetBool || call.name != "isWorking") return;
            engine::Tween::KillTarget(balloonT);
            // The balloon lifts from 0.8 to 1.1 while working. The lower value must equal the
            // start height set above, or the first stop would leave it elsewhere.
            engine::Tween::LocalMoveY(balloonT, call.value != 0.f ? 1.1f : 0.8f, 0.4f)
                .SetEase(engine::Ease::OutQuad);
        });
        auto* view = Ensure<Warehouse>(model);
        view->toyRoot = toyRoot->transform();
        view->animator = animator;
    } else if (modelId == "ClockTower") {
        std::vector<GameObject*> doors = ChildrenNamed(up, "door");
        // Missing doors are added up to four, so the four indexed reads below stay in range even
        // for a model that brings none.
        for (int i = static_cast<int>(doors.size()); i < 4; ++i) {
            doors.push_back(Part(up, "door" + std::to_string(i + 1), "clock_door", "matDoor"));
        }
        auto* view = Ensure<ClockTower>(model);
        view->door1 = doors[0]->transform();
        view->door2 = doors[1]->transform();
        view->door3 = doors[2]->transform();
        view->door4 = doors[3]->transform();
    } else if (modelId == "assembly") {
        GameObject* animObj = Child(model, "animator");
        Ensure<engine::Animator>(animObj);
        // The stack hangs under "upright", so its blocks pile up along y, which is the building's
        // height.
        GameObject* stackObj = Child(up, "toyStack");
        stackObj->transform()->SetLocalPosition({0.f, 0.45f, 0.f});
        Ensure<ToyStack>(stackObj);
        auto* view = Ensure<AssemblyFactory>(model);
        view->animatorObject = animObj;
        view->toyStackObject = stackObj;
        view->_toyStack = stackObj->GetComponent<ToyStack>();
    } else if (modelId == "manufacture") {
        // Finds or makes a shape and puts both at the same spot, 0.5 up. Each has its own
        // animator, so they can be moved separately.
        auto shape = [&](const char* name, const char* mesh) {
            Transform* t = up->transform()->Find(name);
            GameObject* go = t ? t->gameObject() : Part(up, name, mesh, "matToy");
            go->transform()->SetLocalPosition({0.f, 0.5f, 0.f});
            Ensure<engine::Animator>(go);
            return go;
        };
        GameObject* prism = shape("prism", "toy_prism");
        GameObject* pyramid = shape("pyramid", "toy_pyramid");
        auto* view = Ensure<Manufacture>(model);
        view->prismObject = prism;
        view->pyramidObject = pyramid;
        // Each shape is tagged with an id of its own, apart from the building's highlight, while
        // the owner stays the whole model.
        GameHighlightObject::Tag(prism, HighlightObjectType::Factory, model, "producer_prism");
        GameHighlightObject::Tag(pyramid, HighlightObjectType::Factory, model, "producer_pyramid");
        // Called once both shape pointers are set.
        view->UpdateModel();
    }

    auto* station = Ensure<StationObject>(model);
    // Gathered here, after the branches above, so that doors, balloon, plate and shapes added by
    // them are included. A part added later would miss the lock look.
    station->modelList = VisibleParts(model);
    station->highlightObject = highlight;
    // Gate, portal, warehouse and clock tower are tagged as Crane; other buildings, the shops
    // included, as Factory.
    const bool crane = gate || portal || modelId == "Warehouse" || modelId == "ClockTower";
    GameHighlightObject::Tag(highlight, crane ? HighlightObjectType::Crane : HighlightObjectType::Factory,
                             model, modelId);
    station->solutionIcon = icon;
}

// Gives a village or creature its selection and lock view. People also get a character object and
// a graph, which depend on the "creature_human" prefix of the id.
void ViewModels::AttachSoloViews(GameObject* model, const std::string& modelId) {
    if (!model) return;
    GameObject* highlight = Child(model, "highlight");
    auto* solo = Ensure<SoloObject>(model);
    // The list holds object pointers, so it stays right when the body is moved under the character
    // below.
    solo->modelList = VisibleParts(model);
    solo->highlightModel = highlight;
    GameHighlightObject::Tag(
        highlight,
        modelId.starts_with("village") ? HighlightObjectType::Village : HighlightObjectType::Creature, model,
        modelId);
    if (modelId.rfind("creature_human", 0) == 0) {
        solo->type = SoloObjectType::Human;
        // The character starts with the same frame as the model. Moving the body with false keeps
        // its local values, so it still stands upright.
        GameObject* character = Child(model, "character");
        // The body walks with the character.
        for (GameObject* body : ChildrenNamed(model, "body"))
            body->transform()->SetParent(character->transform(), false);
        // The component comes before the graph, so the runner starts out on a model that already
        // has its Human and character.
        Ensure<Human>(model)->characterObject = character->transform();
        GiveGraph(model, HumanGraph());
    }
}

namespace {

// One piece of a building's shape: a built-in mesh with its sizes, a material, and where it stands.
struct Piece {
    const char* mesh;
    ModelMeshes::Params size;
    const char* material;
    // In the y-up frame of the parent. A Box is placed by its centre, while a Prism, Pyramid or
    // Cylinder is placed by its base.
    glm::vec3 at{0.f};
    glm::vec3 euler{0.f};
    // Solo pieces carry this name as well as their parent. ChildrenNamed looks one level down, so
    // the parent alone is moved under a person's character.
    const char* name = "body";
};

// Two walls and a pitched roof over the track, the kind's roof colour and sign on top.
std::vector<Piece> House(const char* roof, std::vector<Piece> sign) {
    // The walls reach in to x = -0.24 and 0.24, which leaves a passage 0.48 wide. They end at y
    // 0.38, where the roof begins; its ridge is at 0.64, so signs start at about that height.
    std::vector<Piece> out = {
        {"Box", {{"width", 0.12f}, {"height", 0.38f}, {"depth", 0.62f}}, "matBuilding", {-0.3f, 0.19f, 0.f}},
        {"Box", {{"width", 0.12f}, {"height", 0.38f}, {"depth", 0.62f}}, "matBuilding", {0.3f, 0.19f, 0.f}},
        {"Prism", {{"width", 0.86f}, {"height", 0.26f}, {"depth", 0.7f}}, roof, {0.f, 0.38f, 0.f}},
    };
    out.insert(out.end(), sign.begin(), sign.end());
    return out;
}

// The table is built on the first call and kept, so the returned reference stays valid. Keys must
// match the model ids exactly, capitals included.
const std::vector<Piece>& Shape(const std::string& id) {
    static const std::map<std::string, std::vector<Piece>> shapes = {
        {"factory1",  // full scale: a big yellow cube on the roof
         House("matRoof", {{"Box",
                            {{"width", 0.22f}, {"height", 0.22f}, {"depth", 0.22f}},
                            "matWarning",
                            {0.f, 0.74f, 0.f}}})},
        {"factory2",  // squash: a press plate on a post
         House(
             "matRoofBlue",
             {{"Box", {{"width", 0.05f}, {"height", 0.2f}, {"depth", 0.05f}}, "matStone", {0.f, 0.72f, 0.f}},
              {"Cylinder", {{"radius", 0.2f}, {"height", 0.05f}}, "matStone", {0.f, 0.8f, 0.f}}})},
        {"factory3",  // pull: a tall thin tower
         House("matRoofGreen", {{"Box",
                                 {{"width", 0.1f}, {"height", 0.42f}, {"depth", 0.1f}},
                                 "matRotator",
                                 {0.f, 0.82f, 0.f}}})},
        {"factory4",  // polish: a round stone
         House("matRoofBlue", {{"Cylinder",
                                {{"radius", 0.14f}, {"height", 0.14f}, {"segments", 12.f}},
                                "matFloater",
                                {0.f, 0.62f, 0.f}},
                               {"Pyramid",
                                {{"width", 0.2f}, {"height", 0.12f}, {"depth", 0.2f}},
                                "matFloater",
                                {0.f, 0.76f, 0.f}}})},
        {"factory5",  // cut: a standing saw blade
         House("matRoof", {{"Cylinder",
                            {{"radius", 0.2f}, {"height", 0.03f}, {"segments", 12.f}},
                            "matRail",
                            {0.f, 0.78f, 0.015f},
                            {90.f, 0.f, 0.f}}})},
        {"factory6",  // paint: a paint pot
         House("matRoofGreen", {{"Cylinder",
                                 {{"radius", 0.12f}, {"height", 0.18f}, {"segments", 12.f}},
                                 "matDoor",
                                 {0.f, 0.6f, 0.f}}})},
        {"factory7",  // subtract: a drill pointing down
         House("matRoofGreen", {{"Pyramid",
                                 {{"width", 0.18f}, {"height", 0.3f}, {"depth", 0.18f}},
                                 "matRail",
                                 {0.f, 0.95f, 0.f},
                                 {180.f, 0.f, 0.f}}})},
        {"Warehouse",  // a low shed under its balloon
         {{"Box", {{"width", 0.7f}, {"height", 0.22f}, {"depth", 0.16f}}, "matBuilding", {0.f, 0.11f, 0.3f}},
          {"Box", {{"width", 0.7f}, {"height", 0.22f}, {"depth", 0.16f}}, "matBuilding", {0.f, 0.11f, -0.3f}},
          {"Box", {{"width", 0.03f}, {"height", 0.6f}, {"depth", 0.03f}}, "matTrunk", {0.32f, 0.3f, 0.f}}}},
        {"ClockTower",  // a tall tower with a clock face and a spire
         {{"Box", {{"width", 0.12f}, {"height", 0.8f}, {"depth", 0.62f}}, "matStone", {-0.3f, 0.4f, 0.f}},
          {"Box", {{"width", 0.12f}, {"height", 0.8f}, {"depth", 0.62f}}, "matStone", {0.3f, 0.4f, 0.f}},
          {"Box", {{"width", 0.72f}, {"height", 0.3f}, {"depth", 0.62f}}, "matStone", {0.f, 0.95f, 0.f}},
          {"Cylinder",
           {{"radius", 0.14f}, {"height", 0.03f}, {"segments", 16.f}},
           "matFloater",
           {0.f, 0.98f, -0.34f},  // stands out of the wall: its face and the wall's do not fight
           {90.f, 0.f, 0.f}},
          {"Pyramid",
           {{"width", 0.72f}, {"height", 0.4f}, {"depth", 0.62f}},
           "matRoofBlue",
           {0.f, 1.1f, 0.f}}}},
        {"Gate",  // two posts; the bar lifts when the gate opens
         {{"Box", {{"width", 0.08f}, {"height", 0.5f}, {"depth", 0.08f}}, "matGate", {-0.36f, 0.25f, 0.f}},
          {"Box", {{"width", 0.08f}, {"height", 0.5f}, {"depth", 0.08f}}, "matGate", {0.36f, 0.25f, 0.f}}}},
        {"Portal",  // an arch
         {{"Box", {{"width", 0.1f}, {"height", 0.6f}, {"depth", 0.14f}}, "matRoofBlue", {-0.33f, 0.3f, 0.f}},
          {"Box", {{"width", 0.1f}, {"height", 0.6f}, {"depth", 0.14f}}, "matRoofBlue", {0.33f, 0.3f, 0.f}},
          {"Box", {{"width", 0.76f}, {"height", 0.12f}, {"depth", 0.14f}}, "matRoofBlue", {0.f, 0.66f, 0.f}},
          {"Cylinder",
           {{"radius", 0.1f}, {"height", 0.06f}, {"segments", 12.f}},
           "matWarning",
           {0.f, 0.72f, 0.f}}}},
        {"assembly",  // a platform between four posts with a beam across
         {{"Box",
           {{"width", 0.14f}, {"height", 0.45f}, {"depth", 0.14f}},
           "matGate",
           {-0.32f, 0.225f, -0.25f}},
          {"Box",
           {{"width", 0.14f}, {"height", 0.45f}, {"depth", 0.14f}},
           "matGate",
           {0.32f, 0.225f, -0.25f}},
          {"Box",
           {{"width", 0.14f}, {"height", 0.45f}, {"depth", 0.14f}},
           "matGate",
           {-0.32f, 0.225f, 0.25f}},
          {"Box", {{"width", 0.14f}, {"height", 0.45f}, {"depth", 0.14f}}, "matGate", {0.32f, 0.225f, 0.25f}},
          {"Box", {{"width", 0.8f}, {"height", 0.06f}, {"depth", 0.64f}}, "matRoof", {0.f, 0.44f, 0.f}}}},
        {"manufacture",  // a silo beside the track
         {{"Cylinder",
           {{"radius", 0.16f}, {"height", 0.5f}, {"segments", 12.f}},
           "matRoofGreen",
           {0.3f, 0.f, 0.f}},
          {"Pyramid", {{"width", 0.34f}, {"height", 0.16f}, {"depth", 0.34f}}, "matRoof", {0.3f, 0.5f, 0.f}},
          {"Box", {{"width", 0.4f}, {"height", 0.05f}, {"depth", 0.4f}}, "matStone", {0.f, 0.45f, 0.f}}}},
    };
    // Stands in for an id with no entry in the table. At 0.6 high with its centre at 0.3, it rests
    // on the ground.
    static const std::vector<Piece> plain = {
        {"Box", {{"width", 0.8f}, {"height", 0.6f}, {"depth", 0.8f}}, "matBuilding", {0.f, 0.3f, 0.f}}};
    auto it = shapes.find(id);
    return it == shapes.end() ? plain : it->second;
}

// Villages are a few cottages and a tree, creatures a four-legged animal, people a small figure; the
// number in the id picks the colours, so neighbours differ.
std::vector<Piece> SoloShape(const std::string& id) {
    // Gathers the digits of the id into a number: "village12" gives 12. An id without digits gives
    // 0, which still picks valid colours below.
    int n = 0;
    for (char c : id)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    // Takes the centre, so a box on the ground needs half its height as y: 0.22 high goes at 0.11.
    auto box = [](float w, float h, float d, const char* mat, glm::vec3 centre) {
        return Piece{"Box", {{"width", w}, {"height", h}, {"depth", d}}, mat, centre};
    };
    static const char* roofs[] = {"matRoof", "matRoofBlue", "matRoofGreen"};
    if (id.starts_with("village")) {
        // Each village has these two cottages and a tree in its home cell. The second roof is one
        // colour further on, so they differ: number 12 gives matRoof and matRoofBlue.
        std::vector<Piece> out = {
            box(0.3f, 0.22f, 0.24f, "matBuilding", {-0.14f, 0.11f, 0.1f}),
            {"Prism",
             {{"width", 0.34f}, {"height", 0.16f}, {"depth", 0.28f}},
             roofs[n % 3],
             {-0.14f, 0.22f, 0.1f}},
            box(0.22f, 0.18f, 0.2f, "matBuilding", {0.16f, 0.09f, -0.14f}),
            {"Prism",
             {{"width", 0.26f}, {"height", 0.13f}, {"depth", 0.24f}},
             roofs[(n + 1) % 3],
             {0.16f, 0.18f, -0.14f}},
            {"Cylinder",
             {{"radius", 0.03f}, {"height", 0.12f}, {"segments", 6.f}},
             "matTrunk",
             {0.2f, 0.f, 0.2f}},
            {"Pyramid",
             {{"width", 0.18f}, {"height", 0.26f}, {"depth", 0.18f}},
             "matRoofGreen",
             {0.2f, 0.12f, 0.2f}},
        };
        // A village that covers neighbouring cells has a cottage on each of them, so the cells it keeps
        // from other things show it. The model stands up from the map's frame: map x-y is its x-z.
        const HexMapTools::HexCalculator grid;
        // Neighbours are measured from this point, so their cottages are placed relative to the
        // model and not to the grid's origin.
        const glm::vec3 home = grid.HexToLocalPosition(HexMapTools::HexCoordinates::Zero);
        // Six flags, one for each direction. The same d indexes the flag and picks the neighbour,
        // so both must count directions in the same order.
        const auto covers = AttachObject::GetOccupyByPoolId(id, 0);
        for (int d = 0; d < 6; ++d) {
            if (!covers[static_cast<std::size_t>(d)]) continue;
            const glm::vec3 o = grid.HexToLocalPosition(HexMapTools::HexUtility::GetNeighbour(
                                    HexMapTools::HexCoordinates::Zero, d)) -
                                home;
            // The body's tilt turns model z into map y, so the map offset goes into x and z and
            // the height stays 0.
            const glm::vec3 at(o.x, 0.f, o.y);
            out.push_back(box(0.26f, 0.2f, 0.22f, "matBuilding", at + glm::vec3(0.f, 0.1f, 0.f)));
            // The direction shifts the colour as well: number 5 in direction 2 gives 7 % 3 = 1,
            // matRoofBlue. The roof starts at 0.2, the top of its walls.
            out.push_back({"Prism",
                           {{"width", 0.3f}, {"height", 0.14f}, {"depth", 0.26f}},
                           roofs[(n + d) % 3],
                           at + glm::vec3(0.f, 0.2f, 0.f)});
        }
        return out;
    }
    // Tested before the animal shape, which takes every id left over. The three boxes meet without
    // gaps: legs from 0 to 0.12, trunk to 0.28, head to 0.38.
    if (id.starts_with("creature_human")) {
        return {box(0.1f, 0.12f, 0.08f, "matTrainDark", {0.f, 0.06f, 0.f}),
                box(0.14f, 0.16f, 0.1f, roofs[n % 3], {0.f, 0.2f, 0.f}),
                box(0.1f, 0.1f, 0.1f, "matFloater", {0.f, 0.33f, 0.f})};
    }
    static const char* coats[] = {"matFloater", "matRotator", "matTrunk", "matStone"};
    // Creature 7 gives 7 % 4 = 3, matStone; creature 4 starts again with matFloater.
    const char* coat = coats[n % 4];
    // The trunk spans 0.12 to 0.28 in height, so the 0.12 high legs added below just reach it. The
    // head sits towards +x, which makes that the animal's front.
    std::vector<Piece> out = {box(0.32f, 0.16f, 0.18f, coat, {0.f, 0.2f, 0.f}),
                              box(0.13f, 0.13f, 0.13f, coat, {0.2f, 0.3f, 0.f}),
                              box(0.04f, 0.05f, 0.14f, "matTrainDark", {0.28f, 0.3f, 0.f})};
    for (float x : {-0.11f, 0.11f})
        for (float z : {-0.06f, 0.06f})
            out.push_back(box(0.05f, 0.12f, 0.05f, "matTrainDark", {x, 0.06f, z}));
    return out;
}

// Turns each piece into a child with its own renderer. Positions and angles are local, so the root
// given here must already be the y-up child, not the model itself.
void AddPieces(GameObject* root, const std::vector<Piece>& pieces) {
    for (const Piece& p : pieces) {
        GameObject* go = GameObject::Create(p.name, root->transform());
        ModelMeshes::AddRenderer(go, p.mesh, p.material, p.size);
        go->transform()->SetLocalPosition(p.at);
        go->transform()->SetLocalEulerAngles(p.euler);
    }
}

}  // namespace

// The fixed pieces and moving parts are made first, since AttachBuildingViews looks for "barHinge"
// and "door" by name and then lists the renderers it finds.
GameObject* ViewModels::BuildBuildingModel(const std::string& modelId, Transform* parent) {
    GameObject* root = GameObject::Create(modelId, parent);
    GameObject* up = Upright(root);
    AddPieces(up, Shape(modelId));
    if (modelId == "Gate") {
        // The bar turns up about its hinge on the left post.
        GameObject* hinge = GameObject::Create("barHinge", up->transform());
        // At x -0.36 the hinge shares the left post's position, and at 0.4 it lies below the
        // post's top of 0.5.
        hinge->transform()->SetLocalPosition({-0.36f, 0.4f, 0.f});
        GameObject* bar = Part(hinge, "bar", "Box", "matWarning");
        // Part gives the box its default size, so the mesh is replaced by one with the bar's
        // measures.
        bar->GetComponent<engine::MeshRenderer>()->mesh =
            ModelMeshes::Get("Box", {{"width", 0.72f}, {"height", 0.06f}, {"depth", 0.06f}});
        // Half the bar's length away from the hinge, so the closed bar runs from x -0.36 to 0.36,
        // post to post, and turns about its left end.
        bar->transform()->SetLocalPosition({0.36f, 0.f, 0.f});
    } else if (modelId == "ClockTower") {
        // Four doors, two at each end of the passage, each hinged at its outer edge.
        for (int i = 0; i < 4; ++i) {
            // The empty "door" object is the pivot and the leaf hangs from it, so turning the
            // object swings the leaf about its edge.
            GameObject* door = GameObject::Create("door", up->transform());
            // The order goes round the passage: left and right at the -z end, then right and left
            // at the +z end. AttachBuildingViews hands the doors out as door1 to door4 in this
            // order.
            const float side = (i == 0 || i == 3) ? -1.f : 1.f, end = i < 2 ? -1.f : 1.f;
            // 0.24 is the inner face of the side walls and 0.31 their end, half of the 0.62 depth.
            door->transform()->SetLocalPosition({0.24f * side, 0.f, 0.31f * end});
            GameObject* leaf = Part(door, "leaf", "clock_door", "matDoor");
            // Shifted 0.12 from the hinge towards the middle, whichever side the door is on, so a
            // closed pair covers the passage.
            leaf->transform()->SetLocalPosition({-0.12f * side, 0.15f, 0.f});
        }
    }
    // Comes last, when the parts it searches for are in place.
    AttachBuildingViews(root, modelId);
    return root;
}

GameObject* ViewModels::BuildSoloModel(const std::string& modelId, Transform* parent) {
    GameObject* root = GameObject::Create(modelId, parent);
    // The pieces stand up inside "body", which a person's walk carries along.
    GameObject* body = GameObject::Create("body", root->transform());
    body->transform()->SetLocalEulerAngles({-90.f, 0.f, 0.f});
    // The pieces go under the tilted body, so SoloShape can describe them with y up.
    AddPieces(body, SoloShape(modelId));
    // Needs the finished body: it lists its renderers and, for a person, moves it under the
    // character.
    AttachSoloViews(root, modelId);
    return root;
}

}  // namespace TamselPuzzle
