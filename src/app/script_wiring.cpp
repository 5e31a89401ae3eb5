/*
 * Turns a script file into an input source and connects that source's callbacks to the gesture
 * sensor, the UI and the window. LoadScriptSource makes the source, and WireScript then fills in
 * what its commands do.
 */
#include "app/script_wiring.h"

#include <variant>
#include <vector>

#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/log.h"
#include "platform/core/script.h"
#include "platform/ui/ui_clicks.h"
#include "platform/window/window.h"

namespace app {

std::shared_ptr<engine::ScriptInputSource> LoadScriptSource(const std::string& path, std::string& error) {
    auto parsed = engine::LoadScript(path);
    // On failure `error` is written and the result is null; on success `error` is left untouched,
    // so test the pointer.
    if (auto* e = std::get_if<engine::ScriptError>(&parsed)) {
        error = e->Message();
        return nullptr;
    }
    return std::make_shared<engine::ScriptInputSource>(std::get<std::vector<engine::ScriptCommand>>(std::move(parsed)));
}

void WireScript(engine::ScriptInputSource& script, engine::Window* window) {
    script.onSwipe = [](int direction) { engine::DesktopGestureSensor::Current().QueueSwipe(direction); };
    script.onClick = [](const std::string& name) { engine::UiClicks::ClickButtonNamed(name); };
    // The lambda keeps the raw window pointer, so the window must outlive any screenshot the
    // script still asks for.
    script.onScreenshot = [window](const std::string& file) {
        if (window) {
            window->RequestScreenshot(file);
        } else {
            engine::Debug::LogWarning("Screenshot " + file + " skipped: a headless run draws nothing");
        }
    };
}

}  // namespace app
