/*
 * Sets the position before aiming, as LookAt works from it. The offset is in world axes and does
 * not turn with the player.
 */
#include "flight/test_lock_camera.h"

using engine::Vector3;

void TestLockCamera::LateUpdate() {
    const Vector3 player = targetPlayer->transform().position();
    const Vector3 other = otherTarget->transform().position();
    transform().SetPosition(player + Vector3{0, 1, -2});
    transform().LookAt((player + other) * 0.5f);
}
