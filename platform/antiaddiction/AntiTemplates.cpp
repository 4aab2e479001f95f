/*
 * Keeps a process-wide map from template name to builder; instantiating looks up the name and runs
 * its builder.
 */
#include "platform/antiaddiction/AntiTemplates.h"

#include <map>

namespace OrvelGame::AntiAddiction {

namespace {
// The transparent std::less<> lets find take a string_view without building a std::string.
std::map<std::string, AntiTemplates::Builder, std::less<>>& Registry() {
    static std::map<std::string, AntiTemplates::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

void AntiTemplates::Register(const std::string& name, Builder builder) {
    Registry()[name] = std::move(builder);
}
void AntiTemplates::Unregister(const std::string& name) {
    Registry().erase(name);
}
bool AntiTemplates::Has(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

engine::GameObject* AntiTemplates::Instantiate(std::string_view name, engine::GameObject* parent) {
    auto it = Registry().find(name);
    // A name registered with an empty builder also gives null, although Has reports it.
    if (it == Registry().end() || !it->second) return nullptr;
    return it->second(parent);
}

}  // namespace OrvelGame::AntiAddiction
