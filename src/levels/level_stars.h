#pragma once
// LevelStars: a rating shown as a row of three stars, or as one big middle star for one-star
// levels (lit for a rating of 2 or 3).
#include "levels/level_star.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class LevelStars : public engine::Behaviour {
public:
    engine::Ref<LevelStar> star1;
    engine::Ref<LevelStar> star2;
    engine::Ref<LevelStar> star3;
    bool oneStar = false;

    void SetRating(int rating);
    // Lights the stars one after another, 0.2 s of game time apart.
    void SetRatingAnimated(int rating);
    engine::Routine SetRatingAnimatedRoutine(int rating);
    // With true: only the middle star shows, and its scale doubles (again on every such call).
    void SetIsOneStar(bool isOneStar);

    void Start() override;
};
