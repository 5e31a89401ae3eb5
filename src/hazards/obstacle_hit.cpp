/*
 * Shows the overlay from a routine that checks the canvas again after its wait, as it may be gone
 * by then.
 */
#include "hazards/obstacle_hit.h"

#include "platform/core/game_object.h"
#include "platform/core/routine.h"

void ObstacleHit::OnTriggerEnter(engine::Collider&) { StartRoutine(ShowHit()); }

engine::Routine ObstacleHit::ShowHit() {
    if (hitCanvas) hitCanvas->SetActive(true);
    co_await engine::WaitForSeconds(kShowTime);
    if (hitCanvas) hitCanvas->SetActive(false);
}
