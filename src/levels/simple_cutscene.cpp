/*
 * Polls the timeline every frame and acts on its end just once, since ranOnFinish stays set;
 * without a player it does nothing at the end.
 */
#include "levels/simple_cutscene.h"

void SimpleCutscene::Awake() {
    director_ = GetComponent<engine::TimelinePlayer>();
    if (disableWhilePlaying) disableWhilePlaying->SetActive(false);
}

void SimpleCutscene::Update() {
    if (ranOnFinish || !director_ || director_->time() < director_->duration()) return;
    ranOnFinish = true;
    if (disableWhilePlaying) disableWhilePlaying->SetActive(true);
    if (disableSelfOnFinish) gameObject().SetActive(false);
}
