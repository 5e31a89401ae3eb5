#pragma once
// MaterialProperties: a sheet of named shader inputs (colour, float, int, vector, texture) keyed by
// property id, plus the enabled shader keywords. Materials and shader defaults are built on it.
//
// Reads convert where the shader side would see the same data: an int reads as a float and a float
// as an int (truncated); a colour reads as a vector and a vector as a colour. A missing property
// reads as zero (black with alpha 0, a zero vector, no texture).
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/math/color.h"
#include "platform/math/vector4.h"

namespace engine {

class Texture;

enum class PropertyType { Float, Int, Color, Vector, Texture };

class MaterialProperties {
public:
    using Value = std::variant<float, int, Color, Vector4, Texture*>;

    bool Has(int id) const { return values_.count(id) != 0; }
    // The stored value, or nullptr.
    const Value* Find(int id) const;
    PropertyType TypeOf(const Value& v) const { return static_cast<PropertyType>(v.index()); }

    void SetFloat(int id, float v) { values_[id] = v; }
    void SetInt(int id, int v) { values_[id] = v; }
    void SetColor(int id, const Color& v) { values_[id] = v; }
    void SetVector(int id, const Vector4& v) { values_[id] = v; }
    void SetTexture(int id, Texture* v) { values_[id] = v; }
    void Set(int id, const Value& v) { values_[id] = v; }
    void Remove(int id) { values_.erase(id); }

    float GetFloat(int id) const;
    int GetInt(int id) const;
    Color GetColor(int id) const;
    Vector4 GetVector(int id) const;
    Texture* GetTexture(int id) const;

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // Ordered by property id, so walks are deterministic.
    const std::map<int, Value>& values() const { return values_; }
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }
    void Clear() {
        values_.clear();
        keywords_.clear();
    }

private:
    std::map<int, Value> values_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
