#pragma once
// Screen size and mode, frame pacing settings and application state that game code reads and sets.
// Process-wide values; Application::ResetForNewWorld() puts every one back to its default.
#include <string>

namespace engine {

struct Screen {
    // The current window/render size in pixels (540 × 1140 until the platform says otherwise).
    static int width();
    static int height();
    static bool fullScreen();

    // A request to change the window; remembered until the window layer applies it (which then
    // reports the new size through SetSize and SetFullScreenState).
    static void SetResolution(int width, int height, bool fullscreen);
    static bool hasResolutionRequest();
    static int requestedWidth();
    static int requestedHeight();
    static bool requestedFullScreen();
    static void ClearResolutionRequest();

    // A request to enter or leave desktop full screen, applied by the window layer like the above.
    static void SetFullScreen(bool on);
    static bool hasFullScreenRequest();
    static bool requestedFullScreenMode();
    static void ClearFullScreenRequest();

    // The platform tells the current window/render size; the input state's screen size follows.
    static void SetSize(int width, int height);
    static void SetFullScreenState(bool fullscreen);

    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    // Seconds of idle before the display may sleep, or NeverSleep / SystemSetting (the default).
    static int sleepTimeout;
};

struct QualitySettings {
    static int vSyncCount;       // 0 = off, 1 = every vertical blank (default)
    static int maxQueuedFrames;  // default 2
    // The share of the window's width and height the 3-D view is drawn at (0.5..1, default 1); the
    // picture is then stretched over the window and the UI drawn at full size on top.
    static float renderScale;
};

struct Application {
    static int targetFrameRate;  // -1 = unlimited (default)
    static bool isFocused;       // default true
    // A phone build: the game picks its own full-screen render size. False on the desktop, where
    // the player's display settings decide.
    static bool isMobilePlatform;
    // The data directory, where saves and logs go.
    static std::string persistentDataPath();
    // Asks the main loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();
    // Restores every setting in this header to its default (a new engine world starts).
    static void ResetForNewWorld();
};

}  // namespace engine
