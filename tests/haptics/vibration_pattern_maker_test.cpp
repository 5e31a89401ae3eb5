// The pattern drawing tool: drawing steps with the pointer, filling fast strokes, and baking.
#include "haptics/vibration_pattern_maker.h"
#include "haptics_testing.h"
#include "platform/render/texture.h"
#include "platform/ui/rect_transform.h"

using namespace haptictest;

namespace {

class PatternMaker : public ::testing::Test {
protected:
    testkit::TestWorld t;
    engine::RecordingVibrator& vibrator = t.world().Service<engine::VibratorService>().Install<engine::RecordingVibrator>();
    VibrationPatternMaker* maker = nullptr;

    // A rect with its pivot at the screen's origin: local points are screen pixels.
    void Make(int duration) {
        engine::RectTransform* rect = engine::RectTransform::Create("PatternRect");
        rect->pivot = {0, 0};
        maker = rect->gameObject().AddComponent<VibrationPatternMaker>();
        // Both fields are filled in before the first frame, so the maker already has its size and
        // its rect when it starts running.
        maker->duration = duration;
        maker->rect = rect;
        t.Frames(1);
    }
};

}  // namespace

TEST_F(PatternMaker, BakesTheDrawnPatternAsArrays) {
    Make(3);
    maker->BakeToString();
    // The last step has no length of its own, so three steps bake as 5, 5 and 0 ms.
    EXPECT_TRUE(t.log().Contains("durations = new []{ 5,5,0 }"));
    EXPECT_TRUE(t.log().Contains("amplitudes = new []{ 0,0,0 }"));

    // The x of 1.4 falls on step 1, and the height of 200.6 is rounded to an amplitude of 201.
    t.input().PointerDown({1.4f, 200.6f});
    t.Frames(1);
    t.input().PointerUp();
    t.Frames(1);
    // Forgets the first bake, so the two lines counted below belong to the second one.
    t.log().Clear();
    maker->BakeToString();
    EXPECT_TRUE(t.log().Contains("amplitudes = new []{ 0,201,0 }"));
    ASSERT_EQ(t.log().lines().size(), 2u);
    EXPECT_EQ(t.log().lines()[0].text, "durations = new []{ 5,5,0 }");
}

TEST_F(PatternMaker, AFastStrokeFillsTheStepsBetweenAndVibrateFeelsIt) {
    Make(10);
    t.input().PointerDown({1, 10});
    t.Frames(1);
    // Moving from step 1 at 10 to step 5 at 50 in one frame skips three steps; they are filled
    // along the straight line with 20, 30 and 40.
    t.input().PointerMove({5, 50});
    t.Frames(1);
    t.input().PointerMove({3, 250});  // leftwards: only the step under the pointer
    t.Frames(1);
    t.input().PointerMove({20, -60});  // below the rect: ignored
    t.Frames(1);
    t.input().PointerUp();
    t.Frames(1);
    // Step 3 went from 30 to 250 on the way back, while step 4 kept its 40 because a leftward
    // stroke fills nothing in between.
    EXPECT_EQ(maker->amplitudes, (std::vector<int>{0, 10, 20, 250, 40, 50, 0, 0, 0, 0}));

    const engine::Texture2D& texture = *maker->drawingTexture;
    EXPECT_EQ(texture.GetPixel(5, 50), engine::Color::white);
    // A column holds a single white pixel at its amplitude, not a bar up to it.
    EXPECT_EQ(texture.GetPixel(5, 49), engine::Color::black);
    EXPECT_EQ(texture.GetPixel(3, 30), engine::Color::black) << "a redrawn column is cleared first";

    maker->Vibrate();
    ASSERT_EQ(vibrator.requests.size(), 1u);
    EXPECT_EQ(vibrator.requests[0].kind, Kind::Waveform);
    EXPECT_EQ(vibrator.requests[0].amplitudes, maker->amplitudes);
    // Nine steps of 5 ms and a last one of 0.
    EXPECT_EQ(vibrator.requests[0].totalMilliseconds(), 45);
}
