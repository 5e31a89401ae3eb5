/*
 * Moves first and halves afterwards; steps starting at 4 add up to less than 8.
 */
#include "flight/setback_cam.h"

void SetbackCam::OnPickUpBird() {
    transform().Translate(engine::Vector3::back * itiration, engine::Space::Self);
    itiration *= 0.5f;
}
