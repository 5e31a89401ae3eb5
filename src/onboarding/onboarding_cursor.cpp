/*
 * Each frame the marker moves part of the way to the pointer, and its two images ease between a
 * pressed and a resting look.
 */
#include "onboarding/onboarding_cursor.h"

#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;

void OnboardingCursor::Update() {
    const float u = engine::Time::unscaledDeltaTime;
    const bool thumbDown = engine::Input::GetMouseButton(0);

    // Both casts give null when the object or its parent is not a UI rect; the marker then stays
    // put but still changes its look.
    auto* self = dynamic_cast<engine::RectTransform*>(&transform());
    auto* parentRect = dynamic_cast<engine::RectTransform*>(transform().parent());
    Vector2 goal;
    if (thumbDown && self && parentRect && parentRect->ScreenPointToLocalPoint(engine::Input::mousePosition(), goal)) {
        // With the goal at the marker's own height, the blend below changes only x.
        if (lockY) goal.y = self->anchoredPosition.y;
        // At 0.02 s a frame the step is a fifth of the gap: from 0 toward 100 it reaches 20, then
        // 36.
        self->anchoredPosition = Vector2::Lerp(self->anchoredPosition, goal, u * 10);
    }

    if (ring) {
        ring->transform().localScale = Vector3::Lerp(ring->transform().localScale, Vector3::one * (thumbDown ? 1.f : 0.95f), u * 5);
        ring->color = Color::Lerp(ring->color, thumbDown ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.3f}, u * 5);
    }
    if (center) {
        center->color = Color::Lerp(center->color, thumbDown ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.2f}, u * 5);
        center->transform().localScale = Vector3::Lerp(center->transform().localScale, Vector3::one * (thumbDown ? 1.f : 0.9f), u * 5);
    }
}
