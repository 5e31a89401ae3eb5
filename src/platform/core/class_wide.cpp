/*
 * Keeps the reset callbacks in a function-local static, so ClassWide globals can register during
 * static initialization in whatever order their files run.
 */
#include "platform/core/class_wide.h"

#include <vector>

namespace engine::detail {

static std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

void RegisterClassWideReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetAllClassWide() {
    for (auto& reset : Resets()) reset();
}

}  // namespace engine::detail
