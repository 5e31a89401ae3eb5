/*
 * Adds up the game time that OnNextPage() checks before firing.
 */
#include "ui/next_pager.h"

#include "platform/core/time.h"

void NextPager::Update() { timmer += engine::Time::deltaTime; }
