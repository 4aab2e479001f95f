// A material as data: a name, a main colour and texture name, and float, colour (or vector) and texture
// properties by name (such as "_EmissionColor"). A value type: share it through std::shared_ptr, copy it
// for an instance. `shader` names the fragment shader asset of a material used for blits (Graphics).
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
    std::string shader;       // asset name of a blit's fragment shader; empty: none

    bool HasProperty(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // The property's value; 0 when not set.
    float GetFloat(const std::string& property) const;
    void SetColor(const std::string& property, const glm::vec4& value) { colors_[property] = value; }
    // The property's value; transparent black when not set.
    glm::vec4 GetColor(const std::string& property) const;
    // A vector is kept with the colours (four floats either way).
    void SetVector(const std::string& property, const glm::vec4& value) { colors_[property] = value; }
    glm::vec4 GetVector(const std::string& property) const { return GetColor(property); }
    // A texture asset by property name; empty: none.
    void SetTexture(const std::string& property, std::string asset) {
        textures_[property] = std::move(asset);
    }
    std::optional<float> FindFloat(const std::string& property) const;
    std::optional<glm::vec4> FindColor(const std::string& property) const;

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, glm::vec4>& colors() const { return colors_; }
    const std::map<std::string, std::string>& textures() const { return textures_; }

  private:
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> colors_;
    std::map<std::string, std::string> textures_;
};

}  // namespace engine
