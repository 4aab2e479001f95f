// The view registry and its call record.
#include "engine/ui/Views.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
using Key = std::pair<std::string, std::string>;

struct Entry {
    ViewCallbacks callbacks;
    bool visible = false;
};

struct Registry {
    // Sorted by category, then name, which is where the order of HideAll and HideCategory comes
    // from.
    std::map<Key, Entry> views;
    std::vector<ViewCall> calls;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

Key MakeKey(std::string_view category, std::string_view name) {
    return {std::string(category), std::string(name)};
}

void SetVisible(std::string_view category, std::string_view name, bool show, bool instant) {
    Registry& r = TheRegistry();
    auto it = r.views.find(MakeKey(category, name));
    if (it == r.views.end()) {
        Log::Warning(
            Str("[Views] ", show ? "Show" : "Hide", " of unknown view '", category, "'/'", name, "'"));
        return;
    }
    // Flag and record are updated before the callback runs, so a callback that asks IsVisible sees
    // the new state, and calls it makes itself are recorded after this one.
    it->second.visible = show;
    r.calls.push_back({std::string(category), std::string(name), show, instant});
    // A copy: the callback may unregister or replace its own view.
    auto callback = show ? it->second.callbacks.onShow : it->second.callbacks.onHide;
    // The iterator must not be used from here on, because the callback may have erased its entry.
    if (callback) callback(instant);
}
}  // namespace

bool Views::Register(std::string_view category, std::string_view name, ViewCallbacks callbacks,
                     bool visible) {
    auto& views = TheRegistry().views;
    // try_emplace leaves an existing entry untouched, so its visible flag survives and the
    // `visible` argument counts for new views alone.
    auto [it, added] = views.try_emplace(MakeKey(category, name));
    if (added) {
        it->second.visible = visible;
    } else {
        Log::Warning(
            Str("[Views] view '", category, "'/'", name, "' registered again; the new one replaces it"));
    }
    // Both callbacks are replaced together; one left empty in the new set does not fall back to
    // the old one.
    it->second.callbacks = std::move(callbacks);
    return added;
}

bool Views::Unregister(std::string_view category, std::string_view name) {
    // Runs no onHide. The flag goes with the entry, so a later Register starts from its own
    // `visible` argument.
    return TheRegistry().views.erase(MakeKey(category, name)) > 0;
}

bool Views::IsRegistered(std::string_view category, std::string_view name) {
    return TheRegistry().views.count(MakeKey(category, name)) > 0;
}

void Views::Show(std::string_view category, std::string_view name, bool instant) {
    SetVisible(category, name, true, instant);
}

void Views::Hide(std::string_view category, std::string_view name, bool instant) {
    SetVisible(category, name, false, instant);
}

bool Views::IsVisible(std::string_view category, std::string_view name) {
    auto& views = TheRegistry().views;
    auto it = views.find(MakeKey(category, name));
    return it != views.end() && it->second.visible;
}

void Views::HideAll(bool instant) {
    std::vector<Key> keys;
    // Keys are copied out first, since a callback may add or erase views and would upset a loop
    // over the map itself. Views registered during the hiding are not reached.
    for (const auto& [key, entry] : TheRegistry().views) keys.push_back(key);
    for (const auto& [category, name] : keys) {
        // An earlier callback may have unregistered this view; asking first avoids the unknown
        // view warning.
        if (IsRegistered(category, name)) Hide(category, name, instant);
    }
}

void Views::HideCategory(std::string_view category, bool instant) {
    std::vector<Key> keys;
    for (const auto& [key, entry] : TheRegistry().views) {
        if (key.first == category) keys.push_back(key);
    }
    for (const auto& [cat, name] : keys) {
        if (IsRegistered(cat, name)) Hide(cat, name, instant);
    }
}

const std::vector<ViewCall>& Views::Calls() {
    // The live record, which grows with each call until ClearCalls or Reset; copy it to keep a
    // state for comparison.
    return TheRegistry().calls;
}

void Views::ClearCalls() {
    TheRegistry().calls.clear();
}

void Views::Reset() {
    // Views are dropped without their onHide being called, even those that are visible.
    TheRegistry().views.clear();
    TheRegistry().calls.clear();
}

}  // namespace engine
