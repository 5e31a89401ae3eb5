// Rendering on worker threads: the same samples as a direct call, never waiting unless asked.
#include "content/sound/background_renderer.h"
#include "content/sound/sound.h"
#include "sound_testing.h"

using namespace content::sound;
using Kind = BackgroundRenderer::Kind;

TEST(BackgroundRendererTest, MakesWhatIsAskedTheSameAsADirectCall) {
    constexpr int kRate = 16000;
    BackgroundRenderer renderer(kRate, 3);
    EXPECT_EQ(renderer.TryGet(Kind::Music, "Menu"), nullptr);  // never asked for
    renderer.Request(Kind::Music, "Menu");
    renderer.Request(Kind::Ambience, "jungle");
    renderer.Request(Kind::Event, "HeroBird_Squack", 2);
    renderer.Request(Kind::Event, "HeroBird_Squack", 2);  // once is enough
    auto squawk = renderer.Get(Kind::Event, "HeroBird_Squack", 2);
    ASSERT_NE(squawk, nullptr);
    EXPECT_EQ(*squawk, SoundEvent("HeroBird_Squack", 2, kRate));
    auto menu = renderer.Get(Kind::Music, "Menu");
    auto jungle = renderer.Get(Kind::Ambience, "jungle");
    EXPECT_EQ(*menu, MusicLoop("Menu", kRate));
    EXPECT_EQ(*jungle, Ambience("jungle", kRate));
    EXPECT_EQ(renderer.TryGet(Kind::Music, "Menu"), menu);  // kept, not made again
    EXPECT_TRUE(renderer.idle());
    EXPECT_GT(renderer.busySeconds(), 0);
    // An unknown piece is made as nothing.
    EXPECT_TRUE(renderer.Get(Kind::Music, "Polka")->empty());
}

TEST(BackgroundRendererTest, GoingAwayWithWorkQueuedDoesNotWaitForIt) {
    BackgroundRenderer renderer(16000, 1);
    for (const MusicInfo& m : MusicTracks()) renderer.Request(Kind::Music, m.id);
    // The destructor finishes the piece in hand and drops the rest.
}
