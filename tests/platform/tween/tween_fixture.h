#pragma once
// A world stepping 1/64 s frames (exact in floats, so durations end on a known frame), with a
// canvas group, a plain object and a UI rect to tween.
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "support/test_world.h"

namespace tweentest {

inline constexpr double kFrame = 1.0 / 64;

struct Stage {
    testkit::TestWorld t{kFrame};
    engine::CanvasGroup* group;
    engine::GameObject* body;
    engine::RectTransform* rect;

    Stage() {
        group = t.Make<engine::CanvasGroup>("Panel");
        group->alpha = 0;
        auto* parent = engine::GameObject::Create("Rig");
        parent->transform().localPosition = {10, 0, 0};
        body = engine::GameObject::Create("Body", &parent->transform());
        rect = engine::RectTransform::Create("Badge");
    }
    void Seconds(double s) { t.Frames(static_cast<int>(s / kFrame + 0.5)); }
};

}  // namespace tweentest
