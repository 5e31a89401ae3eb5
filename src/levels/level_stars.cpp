/*
 * Lights up to three stars for a rating, either at once or one after another.
 */
#include "levels/level_stars.h"

void LevelStars::SetRating(int rating) {
    star1->SetState(rating > 0);
    star2->SetState(rating > 1);
    star3->SetState(rating > 2);
}

void LevelStars::SetRatingAnimated(int rating) { StartRoutine(SetRatingAnimatedRoutine(rating)); }

// Stars are set 0.2 s apart, less than the 0.5 s pop, so the pops overlap. A rating of 2 pops the
// first two, and the third is set unlit after 0.4 s.
engine::Routine LevelStars::SetRatingAnimatedRoutine(int rating) {
    star1->SetStateAnimated1(rating >= 1);
    co_await engine::WaitForSeconds(0.2f);
    star2->SetStateAnimated1(rating >= 2);
    co_await engine::WaitForSeconds(0.2f);
    star3->SetStateAnimated1(rating > 2);
}

void LevelStars::SetIsOneStar(bool isOneStar) {
    oneStar = isOneStar;
    if (!isOneStar) return;
    star1->gameObject().SetActive(false);
    star3->gameObject().SetActive(false);
    star2->gameObject().SetActive(true);
    star2->transform().localScale = star2->transform().localScale * 2.f;
}

void LevelStars::Start() { SetIsOneStar(oneStar); }
