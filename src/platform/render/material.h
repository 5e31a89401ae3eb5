#pragma once
// Material: an asset naming a shader and holding the values of its properties and keywords.
//
// Properties are addressed by name or by Shader::PropertyToID(name). "_Color" is the main colour
// (color()/SetColor(c)) and "_MainTex" the main texture. A material made from a shader starts
// with the shader's default values and keywords. renderQueue() follows the shader (2000 opaque,
// 3000 transparent) until SetRenderQueue overrides it.
//
// Materials are assets: the World's registry owns them (see Material::Instantiate) and game code
// holds them by plain pointer. Per-renderer copies come from Renderer::material().
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/asset.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector4.h"
#include "platform/render/material_properties.h"

namespace engine {

class Shader;
class Texture;

// Which faces of an opaque mesh the renderer leaves out. Kept as the int property "_Cull", so
// copies, instances and storm variants carry it along with the other values.
enum class CullMode { Off = 0, Front = 1, Back = 2 };

class Material : public Asset {
public:
    // A material without a shader (the renderer's fallback draws it); its "_Color" starts white.
    Material();
    explicit Material(Shader* shader);
    // A copy of another material: shader, properties, keywords and render queue override.
    Material(const Material& source);
    Material& operator=(const Material& source);

    // Registers a copy of `source` with the current World's assets, named "<source> (Instance)"
    // unless a name is given.
    static Material* Instantiate(const Material& source, std::string name = {});
    // Registers a new material of `shader` with the current World's assets.
    static Material* Create(std::string name, Shader* shader = nullptr);

    Shader* shader() const { return shader_; }
    // Switching shader keeps the values already set and adds the new shader's missing defaults.
    void SetShader(Shader* shader);
    // The shader's name, or "" without one.
    const std::string& shaderName() const;

    // Main colour: the "_Color" property.
    Color color() const { return GetColor(ColorId()); }
    void SetColor(const Color& c) { SetColor(ColorId(), c); }
    // Main texture: the "_MainTex" property.
    Texture* mainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(Texture* t) { SetTexture(MainTexId(), t); }

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const { return props_.Has(id); }

    void SetColor(std::string_view name, const Color& c);
    void SetColor(int id, const Color& c);
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const { return props_.GetColor(id); }

    void SetFloat(std::string_view name, float v);
    void SetFloat(int id, float v);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const { return props_.GetFloat(id); }

    void SetInt(std::string_view name, int v);
    void SetInt(int id, int v);
    int GetInt(std::string_view name) const;
    int GetInt(int id) const { return props_.GetInt(id); }

    void SetVector(std::string_view name, const Vector4& v);
    void SetVector(int id, const Vector4& v);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const { return props_.GetVector(id); }

    void SetTexture(std::string_view name, Texture* t);
    void SetTexture(int id, Texture* t);
    Texture* GetTexture(std::string_view name) const;
    Texture* GetTexture(int id) const { return props_.GetTexture(id); }

    // Tiling and offset of a texture property, kept as the vector "<name>_ST" (scale xy, offset zw).
    void SetTextureScale(std::string_view name, const Vector2& scale);
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return props_.IsKeywordEnabled(keyword); }
    const std::set<std::string, std::less<>>& shaderKeywords() const { return props_.keywords(); }

    // Off (both faces drawn and lit) unless set: Back suits closed meshes whose triangles wind
    // clockwise seen from outside; they are then lit on their front faces only, which is cheaper.
    // Transparent materials always draw both faces.
    CullMode cull() const;
    void SetCull(CullMode mode) { SetInt(CullId(), static_cast<int>(mode)); }

    // The shader's queue (2000 without a shader) unless overridden; -1 returns to the shader's.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueueOverride_ = queue < 0 ? -1 : queue; ++version_; }

    // Sets every colour, float and vector property that both a and b have to their interpolation
    // at t (clamped to 0..1). Ints, textures, keywords and properties only one side has stay as
    // they are here.
    void Lerp(const Material& a, const Material& b, float t);
    // Takes every property value and keyword of `other`; the shader stays.
    void CopyPropertiesFromMaterial(const Material& other);

    const MaterialProperties& properties() const { return props_; }
    // Bumped on every change, so a renderer can tell when to upload the values again.
    uint64_t version() const { return version_; }

    static int ColorId();
    static int MainTexId();
    static int CullId();

private:
    Shader* shader_ = nullptr;
    MaterialProperties props_;
    int renderQueueOverride_ = -1;
    uint64_t version_ = 0;
};

}  // namespace engine
