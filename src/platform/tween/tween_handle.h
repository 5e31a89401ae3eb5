#pragma once
// TweenHandle: names one tween so that it can be tuned after it was made and cancelled later.
//
// Made by the Tween functions; the setters chain: Tween::Alpha(g, 0, 0.5f).SetDelay(8).OnComplete(f).
// Set the delay, ease and clock before the tween's first step (the frame it was made in); a
// handle whose tween has finished or was cancelled does nothing. An empty handle (id 0) comes
// back when a tween could not be made (its target was missing).
#include <cstdint>
#include <functional>

#include "platform/tween/ease.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}

    uint64_t id() const { return id_; }
    // Waiting out its delay or running.
    bool isTweening() const;

    TweenHandle SetEase(Ease ease) const;
    // Seconds before the tween begins; the start value is read when it begins.
    TweenHandle SetDelay(float seconds) const;
    // Counts unscaled time (runs while the time scale is 0).
    TweenHandle SetUnscaled(bool unscaled = true) const;
    TweenHandle SetIgnoreTimeScale(bool ignore = true) const { return SetUnscaled(ignore); }
    // Runs once when the tween reaches its end; never for a cancelled tween or a lost target.
    TweenHandle OnComplete(std::function<void()> fn) const;
    // Stops the tween where it is, without its completion.
    void Cancel() const;

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    uint64_t id_ = 0;
};

}  // namespace engine
