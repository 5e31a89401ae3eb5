#include "levels/level_star.h"

#include "platform/tween/tween.h"

void LevelStar::SetState(bool achieved) {
    if (filled) filled->SetActive(achieved);
    if (unfilled) unfilled->SetActive(!achieved);
}

void LevelStar::SetStateAnimated1(bool achieved) {
    SetState(achieved);
    if (!achieved || !filled) return;
    engine::Transform& star = filled->transform();
    // A pop that is still running holds a shrunken scale: grow back to the resting one instead.
    if (engine::Tween::IsTweening(filled.get())) {
        engine::Tween::Cancel(filled.get());
    } else {
        filledRestScale_ = star.localScale;
    }
    star.localScale = engine::Vector3::zero;
    engine::Tween::Scale(&star, filledRestScale_, 0.5f).SetEase(engine::Ease::InOutBack);
}
