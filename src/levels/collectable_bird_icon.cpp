/*
 * Swaps the picture and switches the two marks on or off; each setter needs its image wired.
 */
#include "levels/collectable_bird_icon.h"

void CollectableBirdIcon::SetBirdIcon(const std::string& sprite) { birdImg->sprite = sprite; }

void CollectableBirdIcon::SetIsCollected(bool collected) { checkImg->gameObject().SetActive(collected); }

void CollectableBirdIcon::SetIsFlocked(bool flocked) { flockedImg->gameObject().SetActive(flocked); }
