#pragma once
// Renderer: the base of everything drawn (mesh, trail, particle renderers). Holds the material
// slots, the draw flags and the world bounds; the drawing backend reads them.
//
// Materials: sharedMaterials are the assets as assigned (possibly used by many renderers).
// material()/materials() give this renderer's own instances: on first access each shared slot
// is replaced by a copy (a new Material asset "<name> (Instance)" owned by the World's registry),
// and later accesses return the same copies. Materials assigned with SetMaterial/SetMaterials
// count as this renderer's own and are not copied again; SetSharedMaterial(s) starts over.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/geometry.h"
#include "platform/render/material_properties.h"

namespace engine {

class Material;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Per-renderer property overrides (see Renderer::SetPropertyBlock).
using MaterialPropertyBlock = MaterialProperties;

class Renderer : public Behaviour {
public:
    // What a drawing backend does with it, fixed by the class (read every frame, so no casts).
    enum class Kind { Other, Mesh, SkinnedMesh, Trail, Particles };

    Renderer() = default;
    ~Renderer() override;
    Kind kind() const { return kind_; }

    Material* sharedMaterial() const { return shared_.empty() ? nullptr : shared_.front(); }
    void SetSharedMaterial(Material* m);
    const std::vector<Material*>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<Material*> materials);

    // This renderer's own copy of slot 0. A renderer without any material gets a new "Standard"
    // one, so the result is never empty.
    Material* material();
    // This renderer's own copies of every slot; empty slots stay empty.
    std::vector<Material*> materials();
    void SetMaterial(Material* m);
    void SetMaterials(std::vector<Material*> materials);

    // Per-renderer overrides applied on top of the materials when drawing, without copies.
    void SetPropertyBlock(const MaterialProperties& block) { propertyBlock_ = block; hasPropertyBlock_ = true; }
    const MaterialProperties& GetPropertyBlock() const { return propertyBlock_; }
    bool HasPropertyBlock() const { return hasPropertyBlock_; }

    // Axis-aligned box around what this renderer draws, in world space (localBounds() through the
    // transform, unless a renderer that works in world space overrides it).
    virtual Bounds bounds() const;
    // The same box in the object's local space (before its transform).
    virtual Bounds localBounds() const;

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;      // within a queue, higher draws later
    int sortingLayerID = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Renderer(Kind kind) : kind_(kind) {}

private:
    Kind kind_ = Kind::Other;
    std::vector<Material*> shared_;
    std::vector<bool> owned_;  // slot holds this renderer's own instance
    MaterialProperties propertyBlock_;
    bool hasPropertyBlock_ = false;
};

}  // namespace engine
