// The map harness.
#include "online/MapExample.h"

#include <imgui.h>

#include "engine/backend/ImGuiLayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "online/TermText.h"

namespace TamselPuzzle {

// Shows a test window for uploading, searching and downloading cloud maps while the component is
// enabled. Enabling it hooks OnGUI into the render phase, and a set _hook keeps a second enable
// from adding another. The buttons start requests through module, whose handlers write result and,
// after a search, maps; OnGUI draws both from then on.
void MapExample::OnEnable() {
    engine::Engine* eng = engine::Engine::Inst();
    if (!eng || !eng->imgui() || _hook) return;
    _hook = eng->AddFrameHook(engine::FramePhase::Render, [this] { OnGUI(); });
}

void MapExample::OnDisable() {
    // The hook captures this, so it must be removed before the object goes. Without an engine only
    // the number is reset.
    if (_hook && engine::Engine::Inst()) engine::Engine::Inst()->RemoveFrameHook(_hook);
    _hook = 0;
}

void MapExample::Upload() {
    MapPostForm form;
    form.map_title = uploadFileName;
    form.difficut = 2;
    const engine::Bytes bytes = engine::Assets::LoadBytes(file).value_or(engine::Bytes{});
    // The answer may arrive after this component is gone, so the handlers hold a Ref and test it
    // before writing; the log line is written either way.
    engine::Ref<MapExample> self(this);
    module.UploadMapFile(
        bytes, form,
        [self](const SuccessResponse& r) {
            engine::Log::Info("上传成功：" + r.responseText);
            if (self) self->result = r.responseText;
        },
        [self](const FailResponse& f) {
            engine::Log::Info("上传失败：" + f.message);
            if (self) self->result = f.message;
        });
}

void MapExample::Search() {
    MapSearchForm form;
    form.search = searchFileName;
    engine::Ref<MapExample> self(this);
    module.SearchMap(
        form,
        [self](const MapSearchSuccessResponse& r) {
            engine::Log::Info("搜索成功：" + r.responseText);
            if (!self) return;
            self->result = r.responseText;
            // Only a successful search replaces the rows. After a failure the previous ones stay
            // listed and can still be downloaded.
            self->maps = r.data.data;
        },
        [self](const FailResponse& f) {
            engine::Log::Info("搜索失败：" + f.message);
            if (self) self->result = f.message;
        });
}

void MapExample::Download(std::size_t row) {
    // The row is an index into the latest search result, so it is checked against the current
    // size.
    if (row >= maps.size()) return;
    engine::Ref<MapExample> self(this);
    module.DownLoadMapFile(
        maps[row].mapPath,
        [self](const SuccessResponse& r) {
            const std::string text(r.responseBytes.begin(), r.responseBytes.end());
            engine::Log::Info("下载成功：" + std::to_string(text.size()) + " bytes");
            if (self) self->result = text;
        },
        [self](const FailResponse& f) {
            engine::Log::Info("下载失败：" + f.message);
            if (self) self->result = f.message;
        });
}

void MapExample::OnGUI() {
    auto button = [this](const std::string& caption, const std::string& id) {
        // ImGui hides what follows "##" but counts it in the widget's identity, which keeps the
        // equally captioned download buttons apart: "download 0", "download 1".
        const bool pressed = ImGui::Button((caption + "##" + id).c_str(), ImVec2(200.f, 100.f));
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        // Stored as left, top, width and height: corners (20, 60) and (220, 160) give {20, 60,
        // 200, 100}.
        buttonRects[id] = {min.x, min.y, max.x - min.x, max.y - min.y};
        return pressed;
    };
    ImGui::SetNextWindowPos(ImVec2(20.f, 20.f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(900.f, 600.f), ImGuiCond_FirstUseEver);
    ImGui::Begin(TermText::Resolve("Dev/map_example").c_str());
    if (button(TermText::Resolve("Dev/upload"), "upload")) Upload();
    ImGui::SameLine();
    if (button(TermText::Resolve("Dev/search"), "search")) Search();
    for (std::size_t i = 0; i < maps.size(); ++i) {
        ImGui::TextUnformatted((maps[i].mapTitle + "===" + maps[i].mapPath).c_str());
        ImGui::SameLine();
        if (button(TermText::Resolve("Dev/download"), "download " + std::to_string(i))) Download(i);
    }
    const std::string shown = TermText::Resolve("Dev/request_result") + result;
    ImGui::PushTextWrapPos(0.f);
    // Passing the end pointer shows downloaded text in full even when it contains a zero byte.
    ImGui::TextUnformatted(shown.data(), shown.data() + shown.size());
    ImGui::PopTextWrapPos();
    ImGui::End();
}

}  // namespace TamselPuzzle
