/*
 * Lets the wrapped source fill the input state first, then turns that state into text lines headed
 * by the frame's time. Open must succeed before sampling, since it sets both the inner source and
 * the output stream. The pointer position kept from the previous sampling decides whether a held
 * pointer has moved.
 */
#include "app/script_recorder.h"

#include <cmath>

#include <fmt/format.h>

namespace app {

bool ScriptRecorder::Open(const std::string& path, std::shared_ptr<engine::InputSource> inner, std::string& error) {
    inner_ = std::move(inner);
    out_.open(path, std::ios::trunc);
    if (!out_) {
        error = "cannot write the script " + path;
        return false;
    }
    out_ << "# Recorded by flockchase --record-script; replay with --script.\n";
    return true;
}

void ScriptRecorder::Sample(engine::InputState& state, double now) {
    if (inner_) inner_->Sample(state, now);
    // Times are cut (not rounded) to the millisecond: a command comes due in the frame it was seen.
    const double t = std::floor(now * 1000.0) / 1000.0;
    auto line = [&](const std::string& command) { out_ << fmt::format("{:.3f} {}\n", t, command); };
    for (int k = 1; k < engine::kKeyCount; ++k) {
        const auto key = static_cast<engine::KeyCode>(k);
        if (key >= engine::KeyCode::PadStickUp) continue;  // the stick's leans follow its axes, not keys
        if (state.KeyDown(key)) line(fmt::format("down {}", engine::KeyName(key)));
        if (state.KeyUp(key)) line(fmt::format("up {}", engine::KeyName(key)));
    }
    // Positions are written as fractions of the screen, so x 480 on a 1920-wide screen becomes
    // 0.2500; the minimum of 1 avoids dividing by zero.
    const float w = float(std::max(1, state.screenWidth())), h = float(std::max(1, state.screenHeight()));
    const engine::Vector2 p = state.pointerPosition();
    const std::string at = fmt::format("{:.4f} {:.4f}", p.x / w, p.y / h);
    if (state.pointerDown()) {
        line("touch " + at);
    } else if (state.pointerHeld() && (p.x != pointer_.x || p.y != pointer_.y)) {
        line("move " + at);
    }
    if (state.pointerUp()) line("release");
    pointerHeld_ = state.pointerHeld();
    pointer_ = p;
    // Flushing after every sampling keeps the lines written so far if the run ends abruptly.
    out_.flush();
}

}  // namespace app
