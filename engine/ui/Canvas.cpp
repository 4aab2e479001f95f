// Canvas scaling, hit-testing and drawing in tree order.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {
namespace {
// Hits of canvases with different orders never interleave (orders stay far below this).
constexpr float kOrderStride = 1'000'000.f;

// One visited element with what it inherits on the way down: its coordinate space, the clip
// narrowed by each viewport above it, the product of the group alphas, and whether it blocks
// raycasts.
struct Node {
    GameObject* obj;
    RectTransform::Space space;
    UiRect clip;  // canvas units
    float alpha;
    bool blocks;
};

// The clip a ScrollRect puts on its viewport (its own rectangle when it names none).
bool IsViewport(const GameObject* obj) {
    for (const ScrollRect* s : obj->GetComponents<ScrollRect>()) {
        if (s->enabled() && !s->viewport) return true;
    }
    const Transform* parent = obj->transform()->parent();
    if (!parent) return false;
    // Only the direct parent is searched, so a named viewport clips when it is an immediate child
    // of its ScrollRect.
    for (const ScrollRect* s : parent->gameObject()->GetComponents<ScrollRect>()) {
        if (s->enabled() && s->viewport && s->viewport->gameObject() == obj) return true;
    }
    return false;
}

// Visits the active tree under a root canvas depth first, parents before children, siblings in order.
// A subtree whose clip fails `keep` is skipped whole (nothing in it can be hit or seen there).
void Walk(const Canvas& canvas, const std::function<void(const Node&)>& visit,
          const std::function<bool(const UiRect&)>& keep = {}) {
    const glm::vec2 size = canvas.size();
    const UiRect whole{0.f, 0.f, size.x, size.y};
    std::function<void(const Node&)> rec = [&](const Node& n) {
        visit(n);
        for (Transform* child : n.obj->transform()->children()) {
            GameObject* c = child->gameObject();
            // activeSelf is enough here, because the walk never enters an inactive child and so
            // never reaches what lies below it.
            if (!c->activeSelf() || c->IsDestroying()) continue;
            Node next{c, RectTransform::ChildSpace(n.space, c), n.clip, n.alpha, n.blocks};
            for (const CanvasGroup* g : c->GetComponents<CanvasGroup>()) {
                if (!g->enabled()) continue;
                // The reset comes before the group's own values are applied. Under a parent alpha
                // of 0.5, a group with alpha 0.8 gives 0.4, or 0.8 when it ignores its parents.
                if (g->ignoreParentGroups) {
                    next.alpha = 1.f;
                    next.blocks = true;
                }
                next.alpha *= std::clamp(g->alpha, 0.f, 1.f);
                next.blocks = next.blocks && g->blocksRaycasts;
            }
            if (IsViewport(c)) {
                // Intersecting means a nested viewport can only narrow the clip it inherits. The
                // check that follows runs before the visit, so a rejected viewport is itself
                // skipped along with its children.
                next.clip = next.clip.Intersect(next.space.ToCanvas(next.space.rect));
                if (keep && !keep(next.clip)) continue;
            }
            rec(next);
        }
    };
    GameObject* root = canvas.gameObject();
    // The loop above reads only the groups of children, so the root's starting alpha and blocking
    // are worked out here.
    rec({root, {whole}, whole, CanvasGroup::EffectiveAlpha(root), CanvasGroup::BlocksRaycasts(root)});
}
}  // namespace

// The canvas has a fixed height in units and a width that follows the screen's aspect ratio. The
// fallback of 1 keeps size() from dividing by zero while the screen has no height.
float Canvas::scaleFactor() const {
    return Screen::height > 0 ? static_cast<float>(Screen::height) / kReferenceHeight : 1.f;
}

glm::vec2 Canvas::size() const {
    return {static_cast<float>(Screen::width) / scaleFactor(), kReferenceHeight};
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = gameObject()->transform()->parent();
    // The search starts at the parent, so that the canvas does not find itself.
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

// Each canvas found on the way up replaces the last, so the topmost one wins. Gives null for a
// null object or one under no canvas.
Canvas* Canvas::RootOf(const GameObject* obj) {
    Canvas* found = nullptr;
    for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) {
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    }
    return found;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (UiRaycaster* r : UiRaycaster::all()) {
        auto* c = dynamic_cast<Canvas*>(r);
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    // Lower orders come first and are drawn first, so higher ones end up on top. Equal orders keep
    // the order of the raycaster list.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::Raycast(const glm::vec2& screenPos, std::vector<UiRaycastResult>& results) const {
    if (!isRootCanvas()) return;
    const glm::vec2 p = ScreenToCanvas(screenPos);
    // Counts the visited elements. A later one is drawn over an earlier one, so it needs the
    // higher sort value.
    float index = 0.f;
    Walk(
        *this,
        [&](const Node& n) {
            index += 1.f;
            // Leaves only this element out. The walk goes on, since a descendant whose group
            // ignores its parents can block again.
            if (!n.blocks || !n.clip.Contains(p)) return;
            const UiRect r = n.space.ToCanvas(n.space.rect);
            if (!r.Contains(p)) return;
            for (const Graphic* g : n.obj->GetComponents<Graphic>()) {
                if (g->enabled() && g->raycastTarget) {
                    // With sorting order 2, the fifth visited element gets 2,000,005. The return
                    // that follows keeps an object with several graphics to one result.
                    results.push_back({n.obj, static_cast<float>(sortingOrder) * kOrderStride + index});
                    return;
                }
            }
        },
        [&p](const UiRect& clip) { return clip.Contains(p); });
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvases()) {
        for (LayoutGroup* g : c->gameObject()->GetComponentsInChildren<LayoutGroup>()) {
            if (g->enabled()) g->SetLayout();
        }
    }
}

// Has to run inside an ImGui frame, as it fills that frame's background draw list. Layouts are
// refreshed first so that the walk reads settled rectangles.
void Canvas::DrawAll() {
    ForceUpdateCanvases();
    const ImGuiIO& io = ImGui::GetIO();
    Graphic::DrawContext ctx;
    ctx.list = ImGui::GetBackgroundDrawList();
    ctx.screenHeight = io.DisplaySize.y;
    // ImGui works in window points, which differ from drawable pixels on high-density screens.
    const float pointsPerPixel =
        Screen::width > 0 ? io.DisplaySize.x / static_cast<float>(Screen::width) : 1.f;
    // A turned element turns its children with it; turns are kept per object while the tree is walked.
    std::unordered_map<const GameObject*, glm::mat3> turns;
    for (Canvas* canvas : RootCanvases()) {
        // Canvas units become pixels, then points: a scale of 2 on a screen 2000 pixels and 1000
        // points wide gives 1 point per unit.
        ctx.pointsPerUnit = canvas->scaleFactor() * pointsPerPixel;
        turns.clear();
        Walk(*canvas, [&](const Node& n) {
            const UiRect r = n.space.ToCanvas(n.space.rect);
            glm::mat3 turn(1.f);
            bool turned = false;
            if (const Transform* parent = n.obj->transform()->parent()) {
                // Parents are visited before their children, so a turned parent already has its
                // entry. Elements with no turn on themselves or above them get none.
                auto it = turns.find(parent->gameObject());
                if (it != turns.end()) {
                    turn = it->second;
                    turned = true;
                }
            }
            if (const auto* rt = n.obj->GetComponent<RectTransform>()) {
                const float z = n.obj->transform()->localEulerAngles().z;
                if (std::fabs(z) > 1e-3f) {
                    const ImVec2 p =
                        ctx.ToScreen({r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y});
                    // The element's own turn applies first, about its pivot in the unturned
                    // layout, and the parent's turn then carries the result along.
                    turn = turn * TurnAbout({p.x, p.y}, z);
                    turned = true;
                }
            }
            // Stored before the alpha check, because a child can be visible under a fully
            // transparent parent and still needs this turn.
            if (turned) turns[n.obj] = turn;
            if (n.alpha <= 0.f) return;
            const UiRect clip = n.clip;
            // ImGui wants the upper left corner first. Canvas y runs upward, so the top edge is y
            // plus height. The final true intersects with the clip already on the list.
            ctx.list->PushClipRect(ctx.ToScreen({clip.x, clip.y + clip.height}),
                                   ctx.ToScreen({clip.x + clip.width, clip.y}), true);
            // Graphics draw unturned. The vertices they append from this index on belong to this
            // element alone and are turned in place afterwards.
            const int first = ctx.list->VtxBuffer.Size;
            for (const Graphic* g : n.obj->GetComponents<Graphic>()) {
                if (g->enabled()) g->Draw(ctx, r, n.alpha);
            }
            if (turned) {
                for (int i = first; i < ctx.list->VtxBuffer.Size; ++i) {
                    ImVec2& v = ctx.list->VtxBuffer[i].pos;
                    const glm::vec3 q = turn * glm::vec3(v.x, v.y, 1.f);
                    v = {q.x, q.y};
                }
            }
            ctx.list->PopClipRect();
        });
    }
}

glm::mat3 Canvas::TurnAbout(glm::vec2 pivot, float degrees) {
    // Screen points run y down, so a turn counter-clockwise on the canvas is clockwise here.
    const float a = glm::radians(-degrees);
    const float c = std::cos(a), s = std::sin(a);
    glm::mat3 m(1.f);
    // glm stores columns. The third one is the pivot minus the rotated pivot, which keeps the
    // pivot fixed. For 90 degrees about (10, 0), c is 0 and s is -1, so (20, 0) goes to (10, -10),
    // which is straight up on screen.
    m[0] = {c, s, 0.f};
    m[1] = {-s, c, 0.f};
    m[2] = {pivot.x - c * pivot.x + s * pivot.y, pivot.y - s * pivot.x - c * pivot.y, 1.f};
    return m;
}

}  // namespace engine::ui
