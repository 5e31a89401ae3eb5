#pragma once
// FramePresenter: shows the frames the World draws in the window.
//
// With vertical sync on, a frame is shown at the end of its own step, as soon as it is drawn: the
// swap waits for the display, and the next step samples the input after it. With vertical sync
// off (or unavailable, or a frame benchmark) a frame is shown late: at the next step's first draw
// into the window, once that step has simulated and the renderer has worked out what to draw. A
// software rasterizer finishes a frame on its own threads after the commands are flushed and the
// swap waits for it, so showing late lets the CPU's part of the next frame run beside that instead
// of after it. On a GPU the swap does not wait, and showing late costs only the simulation's time.
//
// Every drawn frame is shown exactly once and in order; a screenshot asked for after a step is of
// that step's frame. Show the pending frame with ShowPending() before the window goes.
#include <functional>
#include <string>

namespace engine {
class Window;
}

namespace app {

class FramePresenter {
public:
    // `mayShowLate` false keeps every frame shown at the end of its step (a start benchmark, which
    // looks at the World as each frame is shown).
    FramePresenter(engine::Window& window, bool mayShowLate);
    ~FramePresenter();
    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    // After each World step: the frame it drew is shown now or at the next step's first draw, with
    // a PNG of it written to `screenshot` when that is not empty. The window's own pending changes
    // (a resolution request, the vertical sync setting) apply here, between frames.
    void FrameDrawn(std::string screenshot = {});
    // Shows the frame still waiting, if there is one.
    void ShowPending();
    bool pending() const { return pending_; }

    // Around each swap (benchmarks): before it, the frame is in the back buffer; after it, the
    // frame is handed to the window (the rasterizer has finished it).
    std::function<void()> beforeSwap, afterSwap;

private:
    void Show();

    engine::Window& window_;
    bool mayShowLate_;
    bool pending_ = false;
    std::string screenshot_;  // of the pending frame
};

}  // namespace app
