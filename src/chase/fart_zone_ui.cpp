#include "chase/fart_zone_ui.h"

#include "platform/tween/tween.h"

void FartZoneUI::Awake() {
    if (vignetteGroup) vignetteGroup->alpha = 0;
}

void FartZoneUI::Show() {
    if (showing || !vignetteGroup) return;
    showing = true;
    // A hide still running would keep fading and growing the vignette under the new show.
    engine::Tween::Cancel(vignetteGroup);
    engine::Tween::Alpha(vignetteGroup, 1, 0.2f);
    vignetteGroup->transform().localScale = engine::Vector3{1, 1, 1};
}

void FartZoneUI::Hide() {
    if (!showing || !vignetteGroup) return;
    showing = false;
    engine::Tween::Alpha(vignetteGroup, 0, 0.5f);
    engine::Tween::Scale(&vignetteGroup->transform(), engine::Vector3{2, 2, 2}, 5);
}
