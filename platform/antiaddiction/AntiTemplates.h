// The kit's built-in resources: templates by name ("AntiCanvas", "AntiDarkModal", "AntiMessageBoard",
// "Windows/<resource name>"), each a builder that makes the template's object tree under a parent.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace OrvelGame::AntiAddiction {

class AntiTemplates {
  public:
    using Builder = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // Replaces a template of the same name.
    static void Register(const std::string& name, Builder builder);
    static void Unregister(const std::string& name);
    static bool Has(std::string_view name);
    // A new copy under `parent` (null: a scene root); null when no template has the name.
    static engine::GameObject* Instantiate(std::string_view name, engine::GameObject* parent);
};

}  // namespace OrvelGame::AntiAddiction
