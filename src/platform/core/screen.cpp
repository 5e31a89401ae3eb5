/*
 * Holds the process-wide screen, quality and application settings. Game code's resolution and
 * full-screen calls only record requests, which stay pending until the matching Clear call; the
 * actual size and full-screen state change through SetSize and SetFullScreenState.
 * ResetForNewWorld puts everything back to its starting values.
 */
#include "platform/core/screen.h"

#include "platform/core/files.h"
#include "platform/core/input.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 1140;

// The current state sits beside two independent pending requests, each with its own flag that says
// whether its values count.
struct ScreenState {
    int width = kDefaultWidth, height = kDefaultHeight;
    bool fullScreen = false;
    bool hasRequest = false;
    int requestedWidth = 0, requestedHeight = 0;
    bool requestedFullScreen = false;
    bool hasFullScreenRequest = false, fullScreenMode = false;
};

ScreenState screen;
bool quit = false;

}  // namespace

int Screen::sleepTimeout = Screen::SystemSetting;
int QualitySettings::vSyncCount = 1;
int QualitySettings::maxQueuedFrames = 2;
float QualitySettings::renderScale = 1;
int Application::targetFrameRate = -1;
bool Application::isFocused = true;
#ifdef __ANDROID__
constexpr bool kMobileBuild = true;
#else
constexpr bool kMobileBuild = false;
#endif
// A variable rather than the constant itself, so it can be changed at run time; ResetForNewWorld
// restores the build's value.
bool Application::isMobilePlatform = kMobileBuild;

int Screen::width() { return screen.width; }
int Screen::height() { return screen.height; }
bool Screen::fullScreen() { return screen.fullScreen; }

// Leaves width() and height() as they are. A second call before the request is cleared overwrites
// the first, so the last one wins.
void Screen::SetResolution(int width, int height, bool fullscreen) {
    screen.hasRequest = true;
    screen.requestedWidth = width;
    screen.requestedHeight = height;
    screen.requestedFullScreen = fullscreen;
}
bool Screen::hasResolutionRequest() { return screen.hasRequest; }
int Screen::requestedWidth() { return screen.requestedWidth; }
int Screen::requestedHeight() { return screen.requestedHeight; }
bool Screen::requestedFullScreen() { return screen.requestedFullScreen; }
// Drops only the flag; the requested values stay readable but are stale from here on.
void Screen::ClearResolutionRequest() { screen.hasRequest = false; }

void Screen::SetFullScreen(bool on) {
    screen.hasFullScreenRequest = true;
    screen.fullScreenMode = on;
}
bool Screen::hasFullScreenRequest() { return screen.hasFullScreenRequest; }
bool Screen::requestedFullScreenMode() { return screen.fullScreenMode; }
void Screen::ClearFullScreenRequest() { screen.hasFullScreenRequest = false; }

// Input keeps its own copy of the size, so both must be updated together.
void Screen::SetSize(int width, int height) {
    screen.width = width;
    screen.height = height;
    Input::State().SetScreenSize(width, height);
}
void Screen::SetFullScreenState(bool fullscreen) { screen.fullScreen = fullscreen; }

std::string Application::persistentDataPath() { return Files::DataDir().string(); }
void Application::Quit() { quit = true; }
bool Application::quitRequested() { return quit; }

// The defaults are repeated from the definitions above, so a changed default must be changed in
// both places.
void Application::ResetForNewWorld() {
    // Also discards any pending resolution or full-screen request, and the size returns to 540 by
    // 1140, which Input is then told.
    screen = ScreenState{};
    Input::State().SetScreenSize(screen.width, screen.height);
    Screen::sleepTimeout = Screen::SystemSetting;
    QualitySettings::vSyncCount = 1;
    QualitySettings::maxQueuedFrames = 2;
    QualitySettings::renderScale = 1;
    targetFrameRate = -1;
    isFocused = true;
    isMobilePlatform = kMobileBuild;
    quit = false;
}

}  // namespace engine
