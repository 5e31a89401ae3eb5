#pragma once
// PostProcessStack: blends the live volumes into the effective settings of each effect type,
// once per frame in the Render phase (before drawing), or on demand with Blend().
//
// The blend starts every type from its defaults, then takes the volumes (enabled, on active
// objects, with a profile and weight > 0) from the lowest priority to the highest (equal
// priorities in the order they were enabled). Each volume moves every overridden parameter of its
// active settings toward its own value by its factor: its weight for a global volume; for a local
// one its weight × (1 − d² / blendDistance²), where d is the reference point's distance to its box
// (skipped beyond blendDistance, or without a reference point). So two global volumes of weight
// 0.5 give lerp(lerp(default, first, 0.5), second, 0.5).
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/render/post_process_settings.h"

namespace engine {

class PostProcessVolume;
class Transform;

class PostProcessStack : public WorldService {
public:
    PostProcessStack();
    ~PostProcessStack() override;

    static PostProcessStack& Get() { return World::current().Service<PostProcessStack>(); }
    static PostProcessStack* Find();

    // The blended settings of type T as of the last blend (defaults before any).
    template <class T>
    const T& GetSettings() {
        return static_cast<const T&>(Effective(typeid(T), [] { return std::make_unique<T>(); }));
    }

    // Blends now, felt from the reference transform, else the reference point, else the main camera.
    void Blend();
    // Blends now for a given reference point (local volumes).
    void Blend(std::optional<Vector3> referencePoint);

    // Where local volumes are felt from; without either, the main camera's position.
    void SetReferenceTransform(Transform* t) { referenceTransform_ = t; }
    void SetReferencePoint(std::optional<Vector3> point) {
        referencePoint_ = point;
        referenceTransform_ = nullptr;
    }

    const std::vector<PostProcessVolume*>& volumes() const { return volumes_; }
    // Volumes register while enabled on an active object (raw pointers: they remove themselves in
    // OnDisable and their destructor).
    void Register(PostProcessVolume* v);
    void Unregister(PostProcessVolume* v);

private:
    struct Slot {
        std::unique_ptr<PostProcessEffectSettings> defaults;
        std::unique_ptr<PostProcessEffectSettings> effective;
    };
    PostProcessEffectSettings& Effective(std::type_index type,
                                         const std::function<std::unique_ptr<PostProcessEffectSettings>()>& make);
    Slot& SlotFor(const PostProcessEffectSettings& like);

    std::unordered_map<std::type_index, Slot> slots_;
    std::vector<PostProcessVolume*> volumes_;
    int nextRegistration_ = 0;
    Ref<Transform> referenceTransform_;
    std::optional<Vector3> referencePoint_;
    World::HookId hook_ = 0;
};

}  // namespace engine
