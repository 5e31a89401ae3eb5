/*
 * Holds at most one drawn frame back from the window's swap. FrameDrawn marks a frame pending, and
 * the renderer's before-drawing hook, FrameDrawn itself or an outside ShowPending call swaps it.
 * The flag is cleared before the swap, so no frame is swapped twice.
 */
#include "app/frame_presenter.h"

#include <utility>

#include "platform/core/world.h"
#include "platform/gl/gl_renderer.h"
#include "platform/window/window.h"

namespace app {

FramePresenter::FramePresenter(engine::Window& window, bool mayShowLate) : window_(window), mayShowLate_(mayShowLate) {
    engine::GlRenderer::Get().SetBeforeDrawing([this] { ShowPending(); });
}

FramePresenter::~FramePresenter() {
    // The hook captures `this`, so it must not outlive the presenter.
    if (engine::World::currentOrNull()) engine::GlRenderer::Get().SetBeforeDrawing({});
}

void FramePresenter::FrameDrawn(std::string screenshot) {
    // A step that drew nothing into the window (no renderer frame) still shows the one before.
    ShowPending();
    pending_ = true;
    screenshot_ = std::move(screenshot);
    if (!mayShowLate_ || window_.syncedToDisplay()) ShowPending();
    window_.ApplyPendingChanges();
}

void FramePresenter::ShowPending() {
    if (!pending_) return;
    pending_ = false;
    Show();
}

void FramePresenter::Show() {
    if (!screenshot_.empty()) window_.RequestScreenshot(std::move(screenshot_));
    screenshot_.clear();
    if (beforeSwap) beforeSwap();
    window_.SwapBuffers();
    if (afterSwap) afterSwap();
}

}  // namespace app
