/*
 * Edits and reads a material's property sheet. Setters that take a property name turn it into an
 * id through Shader::PropertyToID and go on to the id form, which writes props_ and then raises
 * version_, the count a renderer compares to know when to upload again. Shader defaults come in
 * when a material is built from a shader and when its shader is switched. Instantiate and Create
 * hand new materials to the current World's assets and return plain pointers.
 */
#include "platform/render/material.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/shader.h"

namespace engine {

// The id is looked up on the first call and then kept, so later calls skip the name lookup.
int Material::ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

int Material::CullId() {
    static const int id = Shader::PropertyToID("_Cull");
    return id;
}

// SetInt can store other numbers under this id, so anything but 1 or 2 counts as Off: a stored 7
// gives Off.
CullMode Material::cull() const {
    if (!props_.Has(CullId())) return CullMode::Off;
    const int v = props_.GetInt(CullId());
    return v == 1 ? CullMode::Front : v == 2 ? CullMode::Back : CullMode::Off;
}

Material::Material() { props_.SetColor(ColorId(), Color::white); }

Material::Material(Shader* shader) : shader_(shader) {
    if (shader_) props_ = shader_->defaults;
    else props_.SetColor(ColorId(), Color::white);
}

Material::Material(const Material& source)
    : Asset(source), shader_(source.shader_), props_(source.props_), renderQueueOverride_(source.renderQueueOverride_) {}

// version_ counts on instead of taking the source's value: a renderer that last saw 4 here must
// not meet 4 again with different contents.
Material& Material::operator=(const Material& source) {
    if (this == &source) return *this;
    name = source.name;
    shader_ = source.shader_;
    props_ = source.props_;
    renderQueueOverride_ = source.renderQueueOverride_;
    ++version_;
    return *this;
}

Material* Material::Instantiate(const Material& source, std::string name) {
    auto copy = std::make_unique<Material>(source);
    copy->name = name.empty() ? source.name + " (Instance)" : std::move(name);
    return World::current().assets().Add(std::move(copy));
}

Material* Material::Create(std::string name, Shader* shader) {
    return World::current().assets().Create<Material>(std::move(name), shader);
}

// Only values are merged, and only under ids not yet present: a red "_Color" stays red whatever
// the new default is. A null shader leaves the sheet untouched.
void Material::SetShader(Shader* shader) {
    shader_ = shader;
    if (shader_) {
        for (auto& [id, value] : shader_->defaults.values())
            if (!props_.Has(id)) props_.Set(id, value);
    }
    ++version_;
}

const std::string& Material::shaderName() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    return shader_ ? shader_->name : none;
}

bool Material::HasProperty(std::string_view name) const { return props_.Has(Shader::PropertyToID(name)); }

void Material::SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
void Material::SetColor(int id, const Color& c) {
    props_.SetColor(id, c);
    ++version_;
}
Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

void Material::SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
void Material::SetFloat(int id, float v) {
    props_.SetFloat(id, v);
    ++version_;
}
float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

void Material::SetInt(std::string_view name, int v) { SetInt(Shader::PropertyToID(name), v); }
void Material::SetInt(int id, int v) {
    props_.SetInt(id, v);
    ++version_;
}
int Material::GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }

void Material::SetVector(std::string_view name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }
void Material::SetVector(int id, const Vector4& v) {
    props_.SetVector(id, v);
    ++version_;
}
Vector4 Material::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }

void Material::SetTexture(std::string_view name, Texture* t) { SetTexture(Shader::PropertyToID(name), t); }
void Material::SetTexture(int id, Texture* t) {
    props_.SetTexture(id, t);
    ++version_;
}
Texture* Material::GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

namespace {
int StId(std::string_view textureName) { return Shader::PropertyToID(std::string(textureName) + "_ST"); }
}  // namespace

// Replaces xy and keeps the offset in zw. Starting from {1, 1, 0, 0}, a scale of (2, 3) stores (2,
// 3, 0, 0); an offset of (0.5, 0) set afterwards gives (2, 3, 0.5, 0).
void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    int id = StId(name);
    Vector4 st = props_.Has(id) ? props_.GetVector(id) : Vector4{1, 1, 0, 0};
    SetVector(id, {scale.x, scale.y, st.z, st.w});
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    int id = StId(name);
    Vector4 st = props_.Has(id) ? props_.GetVector(id) : Vector4{1, 1, 0, 0};
    SetVector(id, {st.x, st.y, offset.x, offset.y});
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    int id = StId(name);
    // A missing vector reads as zero, which would be a scale of 0, so the unscaled default is
    // returned here.
    if (!props_.Has(id)) return {1, 1};
    Vector4 st = props_.GetVector(id);
    return {st.x, st.y};
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    // Needs no check for a missing property, since the zero vector already means no offset.
    Vector4 st = props_.GetVector(StId(name));
    return {st.z, st.w};
}

void Material::EnableKeyword(std::string_view keyword) {
    props_.EnableKeyword(keyword);
    ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
    props_.DisableKeyword(keyword);
    ++version_;
}

int Material::renderQueue() const {
    // An override of 0 counts as set; only a negative value falls through to the shader, whose
    // queue is read afresh on each call.
    if (renderQueueOverride_ >= 0) return renderQueueOverride_;
    return shader_ ? shader_->renderQueue : RenderQueue::Geometry;
}

// Either input may be this material: its ids already exist, so writing them adds no map entries
// during the walk. Floats 2 and 6 at t = 0.25 give 3.
void Material::Lerp(const Material& a, const Material& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    for (auto& [id, va] : a.props_.values()) {
        const MaterialProperties::Value* vb = b.props_.Find(id);
        // With equal types ensured here, the std::get calls on *vb below cannot throw. A float
        // paired with an int is skipped, not converted.
        if (!vb || vb->index() != va.index()) continue;
        if (auto* fa = std::get_if<float>(&va)) {
            props_.SetFloat(id, *fa + (std::get<float>(*vb) - *fa) * t);
        } else if (auto* ca = std::get_if<Color>(&va)) {
            props_.SetColor(id, Color::LerpUnclamped(*ca, std::get<Color>(*vb), t));
        } else if (auto* qa = std::get_if<Vector4>(&va)) {
            props_.SetVector(id, Vector4::LerpUnclamped(*qa, std::get<Vector4>(*vb), t));
        }
    }
    ++version_;
}

// The render queue override stays too. Copying from itself returns early and leaves version_
// alone.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    props_ = other.props_;
    ++version_;
}

}  // namespace engine
