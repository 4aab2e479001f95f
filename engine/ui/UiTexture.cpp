/*
 * Renders a UI subtree offscreen by recording its graphics into a private ImGui draw list and
 * submitting that list to the target's framebuffer. Each object's rectangle is resolved in canvas
 * units, then scaled to target pixels and moved so that the root's corner meets the texture's.
 * Recording comes first and touches no GL state here; the framebuffer and viewport are switched
 * just for the submission and put back afterwards.
 */
#include "engine/ui/UiTexture.h"

#include <GL/glew.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <functional>

#include "engine/backend/RenderTexture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UiTexture::Draw(const GameObject& root, RenderTexture& target) {
    if (!ImGui::GetCurrentContext() || !target.framebufferId()) return false;
    const ui::RectTransform::Space space = ui::RectTransform::Resolve(&root);
    const ui::UiRect area = space.ToCanvas(space.rect);
    if (area.width <= 0.f || area.height <= 0.f) return false;
    const float w = static_cast<float>(target.width()), h = static_cast<float>(target.height());

    ImDrawList list(ImGui::GetDrawListSharedData());
    list._ResetForNewFrame();
    // A texture and a clip rectangle must be on the stacks before the first primitive, since draw
    // commands take both from there.
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    // Graphics draw in points of a screen whose bottom edge is the area's; x is shifted afterwards.
    list.PushClipRect({-1e6f, -1e6f}, {1e6f, 1e6f});
    ui::Graphic::DrawContext ctx;
    ctx.list = &list;
    // The scale comes from the width alone, so the height fits when the target has the root's
    // aspect ratio.
    ctx.pointsPerUnit = w / area.width;
    // With h 576, area.y 100 and 2 points per unit this gives 776; a y of 100 units, measured up
    // from there, lands on 576, the bottom edge.
    ctx.screenHeight = h + area.y * ctx.pointsPerUnit;
    std::function<void(const GameObject&)> walk = [&](const GameObject& obj) {
        const ui::RectTransform::Space s = ui::RectTransform::Resolve(&obj);
        const ui::UiRect r = s.ToCanvas(s.rect);
        for (const ui::Graphic* g : obj.GetComponents<ui::Graphic>())
            if (g->enabled()) g->Draw(ctx, r, 1.f);
        for (const Transform* child : obj.transform()->children())
            if (child->gameObject()->activeSelf()) walk(*child->gameObject());
    };
    walk(root);
    const float shift = area.x * ctx.pointsPerUnit;
    for (ImDrawVert& v : list.VtxBuffer) v.pos.x -= shift;
    // The recorded clip rectangles predate the shift, so each command gets the whole target
    // instead.
    for (ImDrawCmd& cmd : list.CmdBuffer) cmd.ClipRect = {0.f, 0.f, w, h};

    ImDrawList* lists[] = {&list};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    data.DisplayPos = {0.f, 0.f};
    data.DisplaySize = {w, h};
    data.FramebufferScale = {1.f, 1.f};

    GLint previous = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebufferId());
    glViewport(0, 0, target.width(), target.height());
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return true;
}

}  // namespace engine
