// The layer lock panel's toggles and the nesting of the locks.
#include "input/LayerManagerUI.h"

#include "editor/EditorCore.h"
#include "editor/EditorLayer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {

// A toggle that was never assigned is skipped, so the lock changes still work without it.
void Tick(engine::ui::Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOn(on);
}

}  // namespace

LayerManagerUI* LayerManagerUI::Build(engine::GameObject* canvas) {
    // The component sits on the covering holder, while the view below it is the object bound to
    // the panel's name.
    auto* holder = PanelLayout::Cover(canvas, "Layer Manager Holder")->gameObject();
    auto* view =
        PanelLayout::Element(holder, kViewName, {0.f, 0.5f}, {12.f, 0.f}, {200.f, 196.f})->gameObject();
    view->AddComponent<engine::ui::Image>()->color = {0.1f, 0.1f, 0.12f, 0.8f};
    PanelLayout::TermLabel(view, "Title", "Editor/layer_title", {0.5f, 1.f}, {0.f, -20.f}, {190.f, 32.f});
    auto* ui = holder->AddComponent<LayerManagerUI>();
    // Each row pairs a layer name with the field that receives its toggle. The name also builds
    // the object name, the caption's term key and the listener's argument, so it has to be one
    // that ToggleOn and ToggleOff compare against.
    const std::pair<const char*, engine::ui::Toggle * LayerManagerUI::*> rows[] = {
        {LayerBlock, &LayerManagerUI::blockToggle},
        {LayerTrack, &LayerManagerUI::trackToggle},
        {LayerOnTrack, &LayerManagerUI::onTrackToggle},
        {LayerOffTrack, &LayerManagerUI::soloToggle}};
    // Rows step down by 36 at a height of 32, leaving gaps of 4: they sit at -52, -88, -124 and
    // -160.
    float y = -52.f;
    for (const auto& [name, member] : rows) {
        auto* rt =
            PanelLayout::Element(view, std::string("Layer ") + name, {0.5f, 1.f}, {0.f, y}, {184.f, 32.f});
        y -= 36.f;
        rt->gameObject()->AddComponent<engine::ui::Image>()->color = {0.25f, 0.25f, 0.3f, 1.f};
        auto* box = PanelLayout::Element(rt->gameObject(), "Check", {0.f, 0.5f}, {18.f, 0.f}, {20.f, 20.f})
                        ->gameObject()
                        ->AddComponent<engine::ui::Image>();
        box->color = {0.95f, 0.75f, 0.25f, 1.f};
        // The row's own image is meant to take the pointer, so the check mark in front of it must
        // not be a target.
        box->raycastTarget = false;
        auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
        toggle->graphic = box;
        // The starting state is set before the listener is added, so building the panel changes no
        // lock.
        toggle->SetIsOnWithoutNotify(false);
        PanelLayout::TermLabel(rt->gameObject(), "Caption", std::string("Editor/layer_") + name, {0.5f, 0.5f},
                               {16.f, 0.f}, {140.f, 32.f});
        // The listener outlives this loop, so it captures its own copy of the name.
        const std::string layer = name;
        toggle->onValueChanged.AddListener([ui, layer](bool on) {
            if (on)
                ui->ToggleOn(layer);
            else
                ui->ToggleOff(layer);
        });
        ui->*member = toggle;
    }
    PanelView::Bind(kViewName, view);
    return ui;
}

void LayerManagerUI::Awake() {
    Inst = this;
}

void LayerManagerUI::OnDestroy() {
    // The test matters when a newer panel has already taken Inst: destroying the older one must
    // not clear it.
    if (Inst == this) Inst = nullptr;
}

// The locks nest: OnTrack needs Track, and Track needs Block, so locking a layer also locks the
// ones it rests on. SoloObjects stands apart from this chain, and an unknown name does nothing.
void LayerManagerUI::ToggleOn(const std::string& layerType) {
    if (layerType == LayerBlock) {
        EditorCore::SetLayerLock(EditorLayer::Block, true);
    } else if (layerType == LayerTrack) {
        EditorCore::SetLayerLock(EditorLayer::Track, true);
        // The call sets the lock and Tick only brings the check mark in line, so the lock does not
        // depend on the toggle being there.
        ToggleOn(LayerBlock);
        Tick(blockToggle, true);
    } else if (layerType == LayerOnTrack) {
        EditorCore::SetLayerLock(EditorLayer::OnTrack, true);
        // The Track case already locks Block in turn; the Block calls below set the same state
        // again.
        ToggleOn(LayerTrack);
        Tick(trackToggle, true);
        ToggleOn(LayerBlock);
        Tick(blockToggle, true);
    } else if (layerType == LayerOffTrack) {
        EditorCore::SetLayerLock(EditorLayer::SoloObjects, true);
    }
}

// Runs the chain the other way: unlocking a layer also unlocks those that rest on it. With all
// three locked, unlocking Track frees OnTrack as well and leaves Block locked, while unlocking
// OnTrack changes nothing else.
void LayerManagerUI::ToggleOff(const std::string& layerType) {
    if (layerType == LayerOnTrack) {
        EditorCore::SetLayerLock(EditorLayer::OnTrack, false);
    } else if (layerType == LayerTrack) {
        EditorCore::SetLayerLock(EditorLayer::Track, false);
        ToggleOff(LayerOnTrack);
        Tick(onTrackToggle, false);
    } else if (layerType == LayerBlock) {
        EditorCore::SetLayerLock(EditorLayer::Block, false);
        ToggleOff(LayerTrack);
        Tick(trackToggle, false);
        ToggleOff(LayerOnTrack);
        Tick(onTrackToggle, false);
    } else if (layerType == LayerOffTrack) {
        EditorCore::SetLayerLock(EditorLayer::SoloObjects, false);
    }
}

void LayerManagerUI::ResetLock() {
    // The locks live in EditorCore, so they are cleared first, even when no panel exists.
    for (EditorLayer layer :
         {EditorLayer::Block, EditorLayer::Track, EditorLayer::OnTrack, EditorLayer::SoloObjects})
        EditorCore::SetLayerLock(layer, false);
    if (!Inst) return;
    for (engine::ui::Toggle* t :
         {Inst->blockToggle, Inst->trackToggle, Inst->onTrackToggle, Inst->soloToggle})
        if (t) t->SetIsOnWithoutNotify(false);
}

}  // namespace TamselPuzzle
