// The star rows of the level panels and the map.
#include <gtest/gtest.h>

#include "levels/level_stars.h"
#include "platform/core/world.h"
#include "support/test_world.h"

namespace {

struct Row {
    LevelStars* stars;
    LevelStar* star[3];
};

// Builds a parent with three stars, each with a filled and an unfilled child. It needs a live
// World, and the references are all set before the build scope closes.
Row MakeRow(bool oneStar) {
    engine::World::BuildScope scope;
    Row row{};
    auto* go = engine::GameObject::Create("Stars");
    for (int i = 0; i < 3; ++i) {
        auto* starGo = engine::GameObject::Create("Star" + std::to_string(i + 1), &go->transform());
        row.star[i] = starGo->AddComponent<LevelStar>();
        row.star[i]->filled = engine::GameObject::Create("Filled", &starGo->transform());
        row.star[i]->unfilled = engine::GameObject::Create("Unfilled", &starGo->transform());
    }
    row.stars = go->AddComponent<LevelStars>();
    row.stars->star1 = row.star[0];
    row.stars->star2 = row.star[1];
    row.stars->star3 = row.star[2];
    // Sets only the field. The component applies the layout itself when it starts, so a call to
    // SetIsOneStar here would double the middle star an extra time.
    row.stars->oneStar = oneStar;
    return row;
}

// Lit and Unlit each check both children, so they are not opposites: a star that shows both, or
// neither, fails either test.
bool Lit(const LevelStar* s) { return s->filled->activeSelf() && !s->unfilled->activeSelf(); }
bool Unlit(const LevelStar* s) { return !s->filled->activeSelf() && s->unfilled->activeSelf(); }

TEST(LevelStars, ARatingLightsThatManyStars) {
    testkit::TestWorld world;
    Row row = MakeRow(false);
    world.Frames(1);
    // Star i is lit when i is below the rating: rating 2 lights indexes 0 and 1 and leaves 2
    // unlit. Going up from 0 to 3 covers every step.
    for (int rating = 0; rating <= 3; ++rating) {
        row.stars->SetRating(rating);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(row.star[i]->gameObject().activeSelf());
            EXPECT_TRUE(i < rating ? Lit(row.star[i]) : Unlit(row.star[i])) << "rating " << rating << " star " << i + 1;
        }
    }
}

TEST(LevelStars, OneStarShowsTheMiddleStarDoubledAndLitFromARatingOfTwo) {
    testkit::TestWorld world;
    Row row = MakeRow(true);
    world.Frames(1);
    EXPECT_FALSE(row.star[0]->gameObject().activeSelf());
    EXPECT_TRUE(row.star[1]->gameObject().activeSelf());
    EXPECT_FALSE(row.star[2]->gameObject().activeSelf());
    EXPECT_EQ(row.star[1]->transform().localScale, (engine::Vector3{2, 2, 2}));

    struct Case {
        int rating;
        bool lit;
    };
    // The single star keeps its place as the second of three, so ratings 0 and 1 leave it unlit
    // and 2 is the first to light it.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        row.stars->SetRating(c.rating);
        EXPECT_EQ(Lit(row.star[1]), c.lit) << "rating " << c.rating;
        EXPECT_EQ(Unlit(row.star[1]), !c.lit) << "rating " << c.rating;
    }

    row.stars->SetIsOneStar(true);
    EXPECT_EQ(row.star[1]->transform().localScale, (engine::Vector3{4, 4, 4})) << "every call with true doubles again";
    // Turning the layout off changes the flag but does not undo the doubling, so the scale stays
    // at 4.
    row.stars->SetIsOneStar(false);
    EXPECT_FALSE(row.stars->oneStar);
    EXPECT_EQ(row.star[1]->transform().localScale, (engine::Vector3{4, 4, 4}));
}

TEST(LevelStars, TheAnimatedRatingPopsTheStarsInOneAfterAnother) {
    testkit::TestWorld world(0.01);
    Row row = MakeRow(false);
    // A resting scale other than 1 shows that a pop returns to the star's own size and not to a
    // fixed one. It is set before the first frame runs.
    for (LevelStar* s : row.star) s->filled->transform().localScale = {1.5f, 1.5f, 1.5f};
    world.Frames(1);
    row.stars->SetRating(0);
    row.stars->SetRatingAnimated(2);
    // The first star changes within the call, before any frame runs; only the later ones are
    // delayed.
    EXPECT_TRUE(Lit(row.star[0]));
    EXPECT_EQ(row.star[0]->filled->transform().localScale, engine::Vector3::zero) << "it pops in from nothing";
    EXPECT_TRUE(Unlit(row.star[1])) << "the next one waits 0.2 s";

    world.Seconds(0.25);
    EXPECT_TRUE(Lit(row.star[1]));
    EXPECT_TRUE(Unlit(row.star[2]));
    // A second pop while the first still runs lands on the resting scale as well.
    row.star[1]->SetStateAnimated1(true);
    world.Seconds(0.6);
    EXPECT_TRUE(Unlit(row.star[2]));
    EXPECT_NEAR(row.star[0]->filled->transform().localScale.x, 1.5f, 1e-5f);
    EXPECT_NEAR(row.star[1]->filled->transform().localScale.x, 1.5f, 1e-5f);
}

}  // namespace
