#pragma once
// StartBench: --bench-start. It times a windowed start from the moment the process began and
// prints one BENCH line:
//
//   first_content  the first presented frame that shows something: before each swap, until one
//                  is found, the back buffer is read back and counted as content when at least
//                  kContentShare of its pixels have a channel of kContentLevel or more (a black
//                  screen, or one still nearly covered by the black fade, does not count). The
//                  read-back happens inside the measured span, so it only makes the figure worse.
//   title_ready    the end of the first frame after which the title takes a press: the title
//                  scene is active, no level load is running (its buttons ignore presses while one
//                  does, fades included), a pointer at the New game button's centre lands on that
//                  button, and the title's music is sounding on the music controller with its real
//                  loop (not the silent stand-in that plays until the loop is made).
//
// The line also gives milestones of the start (window open, renderer ready, first frame) so a
// slow start says where its time went. Times are seconds since the kernel started the process
// (its start tick, 10 ms granularity, rounded down: the figures err on the slow side).
#include <string>

namespace app {

class StartBench {
public:
    static constexpr double kContentShare = 0.05;
    static constexpr int kContentLevel = 48;  // of 255
    static constexpr double kGiveUpSeconds = 20;

    // Seconds since the process started.
    static double SinceProcessStart();

    void WindowOpened() { window_ = SinceProcessStart(); }
    void RendererReady() { renderer_ = SinceProcessStart(); }
    // After the World stepped, before the frame is presented: reads back the frame while no content
    // has been seen yet, and looks at the title.
    void BeforePresent(int drawableWidth, int drawableHeight);
    void AfterPresent();

    bool done() const { return failed() || (content_ >= 0 && ready_ >= 0); }
    bool failed() const { return gaveUp_; }
    void Print() const;

private:
    static bool FrameHasContent(int width, int height);
    static bool TitleTakesPresses();

    double window_ = -1, renderer_ = -1, firstFrame_ = -1, content_ = -1, ready_ = -1;
    bool contentPending_ = false, readyPending_ = false, gaveUp_ = false;
    int frames_ = 0;
};

}  // namespace app
