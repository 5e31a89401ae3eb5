/*
 * Fetches the camera at creation, so it is there when Start runs.
 */
#include "flight/hero_bird_camera_base.h"

void HeroBirdCameraBase::Awake() { cam = GetComponent<engine::Camera>(); }
