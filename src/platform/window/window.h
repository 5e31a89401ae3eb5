#pragma once
// Window: the game's desktop window with an OpenGL 3.3 core context (SDL2 + libepoxy).
//
// One window per process. Open() fails with a readable reason (no display, no GL 3.3) instead of
// aborting; the program prints it and suggests --headless. The window keeps engine::Screen in step
// with its drawable size and applies Screen::SetResolution requests at Present().
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Flockchase";
    // 0 = the portrait phone frame (540 × 1140) scaled to 90 % of the display's usable height.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool resizable = true;
    // A window that is never shown (render tests, benchmarks).
    bool hidden = false;
    // -1 = follow QualitySettings::vSyncCount (also when it changes later), 0 = off, 1 = on.
    int vsync = -1;
    // Where the window's top-left corner goes on the desktop; centred when absent.
    bool hasPosition = false;
    int x = 0, y = 0;
};

// The window size Open() picks for `options` on a display whose usable height is
// `displayHeight` pixels (0 when unknown): explicit sizes win, a single explicit side keeps the
// portrait aspect, otherwise 540 × 1140 scaled so its height is 90 % of the display.
struct WindowSize {
    int width, height;
};
WindowSize ChooseWindowSize(const WindowOptions& options, int displayHeight);

class Window {
public:
    // The open window with its GL context current, or nullptr with the reason in `error`.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows the frame: takes a requested screenshot from the back buffer, swaps, then applies a
    // pending Screen::SetResolution request. The window itself appears with its first frame.
    // Present() is SwapBuffers() then ApplyPendingChanges(); a caller that swaps in the middle of
    // drawing the next frame calls the second after that frame, so Screen holds still while it draws.
    void Present();
    void SwapBuffers();
    // The Screen::SetResolution request, the vertical sync setting and the remembered geometry.
    void ApplyPendingChanges();
    // Whether a swap waits for the display (vertical sync on).
    bool syncedToDisplay() const { return synced_; }

    // Asks for a PNG of the next presented frame (F12 asks for one into the screenshot folder).
    void RequestScreenshot(std::string path);
    bool screenshotPending() const { return !screenshotPath_.empty(); }

    // Drawable size in pixels (may differ from the window size on high-DPI displays).
    int drawableWidth() const;
    int drawableHeight() const;
    // Re-reads the drawable size and tells Screen (and the input state) about it.
    void SyncScreenSize();
    // Applies a pending Screen::SetResolution or Screen::SetFullScreen request now.
    void ApplyResolutionRequest();

    // Desktop full screen on or off (F11 and Alt+Enter toggle it); Screen follows.
    void SetFullScreen(bool on);
    void ToggleFullScreen() { SetFullScreen(!fullScreen()); }
    bool fullScreen() const;
    // The window's last size and position while it was an ordinary window (not full screen, not
    // maximised), in screen coordinates: what the next run should open as.
    int windowedX() const { return windowed_[0]; }
    int windowedY() const { return windowed_[1]; }
    int windowedWidth() const { return windowed_[2]; }
    int windowedHeight() const { return windowed_[3]; }

    SDL_Window* native() const { return window_; }
    // "4.5 (Core Profile) Mesa 22.3.6" and the like, for the log.
    const std::string& glVersion() const { return glVersion_; }

private:
    Window() = default;
    void TrackWindowedGeometry();
    void FollowVSync();
    SDL_Window* window_ = nullptr;
    int windowed_[4] = {0, 0, 0, 0};
    bool followVSync_ = true;
    bool showOnPresent_ = false;
    int swapInterval_ = -1;  // the one last asked for while following the setting
    bool synced_ = false;
    void* context_ = nullptr;
    std::string screenshotPath_;
    std::string glVersion_;
};

}  // namespace engine
