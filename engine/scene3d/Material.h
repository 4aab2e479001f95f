// A material as data: a name, a main colour and texture name, and float and colour properties by name
// (such as "_EmissionColor"). A value type: share it through std::shared_ptr, copy it for an instance.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Material {
  public:
    Material() = default;
    explicit Material(std::string name, glm::vec4 color = glm::vec4(1.f))
        : name(std::move(name)), color(color) {}

    std::string name;
    glm::vec4 color{1.f};
    std::string mainTexture;  // asset name; empty: none

    bool HasProperty(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // The property's value; 0 when not set.
    float GetFloat(const std::string& property) const;
    void SetColor(const std::string& property, const glm::vec4& value) { colors_[property] = value; }
    // The property's value; transparent black when not set.
    glm::vec4 GetColor(const std::string& property) const;
    std::optional<float> FindFloat(const std::string& property) const;
    std::optional<glm::vec4> FindColor(const std::string& property) const;

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, glm::vec4>& colors() const { return colors_; }

  private:
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> colors_;
};

}  // namespace engine
