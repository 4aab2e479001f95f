// Code-set label texts as terms.
#include "platform/DynamicLocalize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "platform/TextKinsoku.h"
#include "ui/Localize.h"
#include "ui/RichTextLabel.h"
#include "ui/UiText.h"

namespace TamselPuzzle {

// Treats a label's current text as a localisation term and hands it to the Localize component.
// Awake collects the sibling components, Start runs the first pass, and later passes come from
// UpdateLocalize after code has set a new text. A missing component is logged and does not stop
// the start-up.
void DynamicLocalize::Awake() {
    engine::GameObject* go = gameObject();
    textModule = go->GetComponent<UiText>();
    tmpModule = go->GetComponent<RichTextLabel>();
    localize = go->GetComponent<Localize>();
    if (!textModule && !tmpModule) engine::Log::Warning("no text/TMP component " + go->name());
    if (!localize) engine::Log::Warning("no localize component " + go->name());
    kinsoku = go->GetComponent<TextKinsoku>();
    if (kinsoku) engine::Log::Info("kinsoku rules found for " + go->name());
}

void DynamicLocalize::Start() {
    // The rich text label wins when both kinds are present. This value lasts only if the text is
    // not a term, since _localizeText otherwise stores its own.
    if (tmpModule)
        refText = tmpModule->text;
    else if (textModule)
        refText = textModule->text;
    UpdateLocalize();
}

// By value: showing the term replaces the label text it came from.
bool DynamicLocalize::_localizeText(std::string text) {
    // An unknown term leaves both the label and refText as they were.
    if (!engine::Localization::HasTerm(text)) {
        engine::Log::Warning("<color=red>DynamicLocalize : no translate -> " + text + " " +
                             gameObject()->name() + "</color>");
        return false;
    }
    if (localize) localize->SetTerm(text);
    refText = text;
    return true;
}

void DynamicLocalize::UpdateLocalize() {
    if (!textModule && !tmpModule) {
        engine::Log::Warning("no text/TMP component " + gameObject()->name());
        return;
    }
    // A text that is no term ends the whole pass, so neither the second label nor the kinsoku step
    // is reached.
    if (textModule && !_localizeText(textModule->text)) return;
    if (tmpModule && !_localizeText(tmpModule->text)) return;
    // Runs last because line starts depend on the translated text, not on the term.
    if (kinsoku) kinsoku->UpdateFormatting();
}

}  // namespace TamselPuzzle
