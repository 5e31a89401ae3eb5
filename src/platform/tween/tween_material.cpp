// Material colour tweens: the only tweens that need the render data.
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_drivers.h"

namespace engine {

namespace {

// Materials are assets and outlive every tween, so the driver may keep the plain pointer; the
// owner object, checked by the runner, decides when the tween ends.
class MaterialColorDriver : public TweenDriver {
public:
    MaterialColorDriver(Material* m, std::string property, engine::Color to, bool alphaOnly)
        : material_(m), property_(std::move(property)), to_(to), alphaOnly_(alphaOnly) {}
    bool Begin() override {
        from_ = material_->GetColor(property_);
        if (alphaOnly_) to_ = {from_.r, from_.g, from_.b, to_.a};
        return true;
    }
    bool Apply(float k) override {
        engine::Color c = detail::LerpValue(from_, to_, k);
        if (alphaOnly_) {
            // Only the alpha is the tween's: keep colour changes made by others meanwhile.
            engine::Color now = material_->GetColor(property_);
            now.a = c.a;
            c = now;
        }
        material_->SetColor(property_, c);
        return true;
    }

private:
    Material* material_;
    std::string property_;
    engine::Color from_{1, 1, 1, 1}, to_;
    bool alphaOnly_;
};

}  // namespace

TweenHandle Tween::Alpha(GameObject* owner, Material* material, float to, float duration, std::string property) {
    if (!material) return detail::MissingTarget("Tween::Alpha(material)");
    return detail::StartTween(std::make_unique<MaterialColorDriver>(material, std::move(property), engine::Color{1, 1, 1, to}, true),
                              owner, duration);
}

TweenHandle Tween::Alpha(Ref<Renderer> renderer, float to, float duration) {
    Renderer* r = renderer.get();
    if (!r) return detail::MissingTarget("Tween::Alpha(renderer)");
    return detail::StartTween(std::make_unique<MaterialColorDriver>(r->material(), "_Color", engine::Color{1, 1, 1, to}, true),
                              r, duration);
}

TweenHandle Tween::Color(GameObject* owner, Material* material, const engine::Color& to, float duration, std::string property) {
    if (!material) return detail::MissingTarget("Tween::Color(material)");
    return detail::StartTween(std::make_unique<MaterialColorDriver>(material, std::move(property), to, false), owner,
                              duration);
}

}  // namespace engine
