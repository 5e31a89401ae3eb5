/*
 * Builds the small world that the onboarding tests share: a time manager, a player that does not
 * update itself, and panels for the scripts to fade.
 */
#include "onboarding_fixture.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace onboarding_test {

OnboardingFixture::OnboardingFixture() {
    t.Make<TimeMan>("TimeMan");
    player = t.Make<ChaserPlayer>("Player");
    player->SetEnabled(false);
}

engine::CanvasGroup* OnboardingFixture::Panel(const char* name) {
    auto* rect = engine::RectTransform::Create(name, nullptr);
    auto* group = rect->gameObject().AddComponent<engine::CanvasGroup>();
    // Visible and grey on purpose: a test that finds alpha 0 and a white label knows that the
    // script set them.
    group->alpha = 1;
    auto* label = engine::RectTransform::Create("Label", rect)->gameObject().AddComponent<engine::Text>();
    label->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
    return group;
}

void OnboardingFixture::HoldThumb(double seconds) {
    t.input().PointerDown({100, 100});
    t.Seconds(seconds);
    t.input().PointerUp();
    // One frame with the thumb up, so that scripts notice the release before the next touch.
    t.Frames(1);
}

}  // namespace onboarding_test
