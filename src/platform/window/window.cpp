#include "platform/window/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/window/screenshot.h"

namespace engine {

namespace {

constexpr int kPhoneWidth = 540;
constexpr int kPhoneHeight = 1140;

// Appends SDL's last error to the caller's words, or returns those words alone when SDL has no
// message. Call it straight after the failing SDL call, before another one replaces the message.
std::string Reason(const char* what) {
    std::string why = SDL_GetError();
    return why.empty() ? std::string(what) : std::string(what) + ": " + why;
}

bool VideoDriverShows(const char* driver) {
    const std::string name = driver ? driver : "";
    return !name.empty() && name != "offscreen" && name != "dummy" && name != "evdev";
}

bool ExplicitVideoDriver() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return requested && *requested;
}

}  // namespace

WindowSize ChooseWindowSize(const WindowOptions& o, int displayHeight) {
    // Width over height, about 0.474. A lone width of 270 therefore gives a height of 570, and a
    // lone height of 570 gives a width of 270.
    const double aspect = double(kPhoneWidth) / kPhoneHeight;
    if (o.width > 0 && o.height > 0) return {o.width, o.height};
    if (o.width > 0) return {o.width, std::max(1, int(std::lround(o.width / aspect)))};
    if (o.height > 0) return {std::max(1, int(std::lround(o.height * aspect))), o.height};
    if (displayHeight <= 0) return {kPhoneWidth, kPhoneHeight};
    // A usable height of 1000 gives a window 900 high and 426 wide; max keeps a tiny display from
    // rounding a side to 0.
    int h = std::max(1, int(std::lround(displayHeight * 0.9)));
    return {std::max(1, int(std::lround(h * aspect))), h};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<Window> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(Reason("no display available"));
    // Without a display SDL falls back on a driver that draws nowhere; only an explicit request for
    // one (SDL_VIDEODRIVER, as the tests make) may run the game invisibly.
    if (!VideoDriverShows(SDL_GetCurrentVideoDriver()) && !ExplicitVideoDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("no display available (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
    }
    // Gamepads are optional: a failure here only costs the controller support.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Debug::LogWarning("game controllers unavailable: " + std::string(SDL_GetError()));

    std::unique_ptr<Window> w(new Window());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    SDL_Rect usable{};
    int displayHeight = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? usable.h : 0;
    WindowSize size = ChooseWindowSize(o, displayHeight);
    // A remembered position on a display that is gone (or moved) falls back on the centre.
    bool placed = false;
    if (o.hasPosition) {
        const SDL_Rect wanted{o.x, o.y, size.width, size.height};
        for (int i = 0; i < SDL_GetNumVideoDisplays() && !placed; ++i) {
            SDL_Rect bounds{}, overlap{};
            placed = SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&wanted, &bounds, &overlap) &&
                     overlap.w >= std::min(100, size.width) && overlap.h >= std::min(100, size.height);
        }
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // An ordinary window is shown with its first frame (Present), not as an empty black window
    // while the game starts. A full-screen one takes the screen's size only once it is shown: it is
    // shown at once, so the first frame is drawn at that size.
    w->showOnPresent_ = !o.hidden && !o.fullscreen;
    flags |= o.hidden || w->showOnPresent_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    // The destructor below quits the subsystems again on every failure path.
    const int x = placed ? o.x : int(SDL_WINDOWPOS_CENTERED), y = placed ? o.y : int(SDL_WINDOWPOS_CENTERED);
    w->window_ = SDL_CreateWindow(o.title.c_str(), x, y, size.width, size.height, flags);
    if (!w->window_) return fail(Reason("could not open a window"));
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) return fail(Reason("could not create an OpenGL 3.3 core context"));
    if (epoxy_gl_version() < 33)
        return fail("OpenGL 3.3 is needed, this display offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                    std::to_string(epoxy_gl_version() % 10));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    w->glVersion_ = version ? version : "";

    w->followVSync_ = o.vsync < 0;
    if (w->followVSync_) w->FollowVSync();
    else w->synced_ = SDL_GL_SetSwapInterval(o.vsync) == 0 && o.vsync > 0;
    // Until the window has been an ordinary one, leaving full screen returns to what was asked for.
    if (placed) w->windowed_[0] = o.x, w->windowed_[1] = o.y;
    w->windowed_[2] = size.width;
    w->windowed_[3] = size.height;
    w->TrackWindowedGeometry();
    w->SyncScreenSize();
    Screen::SetFullScreenState(o.fullscreen);
    Debug::Log("window " + std::to_string(w->drawableWidth()) + " x " + std::to_string(w->drawableHeight()) +
               ", OpenGL " + w->glVersion_);
    return w;
}

// The context is deleted before the window it was made for, and the video subsystem is released
// last because both depend on it.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}
int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::SyncScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // A drawable size of zero is ignored, so Screen keeps its last usable size, and an unchanged
    // size does not call SetSize again.
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::SetSize(w, h);
}

void Window::RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

void Window::Present() {
    SwapBuffers();
    ApplyPendingChanges();
}

void Window::SwapBuffers() {
    if (!screenshotPath_.empty()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);  // the window's own image, whatever was bound last
        glReadBuffer(GL_BACK);
        TakeScreenshot(screenshotPath_, drawableWidth(), drawableHeight());
        screenshotPath_.clear();
    }
    if (showOnPresent_) {
        SDL_ShowWindow(window_);
        showOnPresent_ = false;
    }
    SDL_GL_SwapWindow(window_);
}

void Window::ApplyPendingChanges() {
    ApplyResolutionRequest();
    if (followVSync_) FollowVSync();
    TrackWindowedGeometry();
}

void Window::FollowVSync() {
    const int interval = QualitySettings::vSyncCount > 0 ? 1 : 0;
    if (interval == swapInterval_) return;
    swapInterval_ = interval;
    const bool set = SDL_GL_SetSwapInterval(interval) == 0;
    if (!set && interval) Debug::Log("vertical sync unavailable: " + std::string(SDL_GetError()));
    synced_ = set && interval > 0;
}

bool Window::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullScreen(bool on) {
    if (on == fullScreen()) return;
    if (on) TrackWindowedGeometry();  // what leaving full screen returns to
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Debug::LogWarning(std::string("cannot ") + (on ? "enter" : "leave") + " full screen: " + SDL_GetError());
        return;
    }
    if (!on && windowed_[2] > 0) {
        SDL_SetWindowSize(window_, windowed_[2], windowed_[3]);
        SDL_SetWindowPosition(window_, windowed_[0], windowed_[1]);
    }
    Screen::SetFullScreenState(on);
    SyncScreenSize();
    Debug::Log(std::string(on ? "full screen " : "window ") + std::to_string(drawableWidth()) + " x " +
               std::to_string(drawableHeight()));
}

void Window::TrackWindowedGeometry() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return;
    SDL_GetWindowPosition(window_, &windowed_[0], &windowed_[1]);
    // The position is the inside's; a window manager places the frame there, so keep the frame's
    // corner, or each start would open a border lower.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        windowed_[0] -= left;
        windowed_[1] -= top;
    }
    windowed_[2] = w;
    windowed_[3] = h;
}

void Window::ApplyResolutionRequest() {
    // On the phone the game asks for a full-screen render size at start-up. On the desktop the
    // player picks windowed or full screen (--fullscreen), so a request only resizes a window
    // whose size differs; the full-screen flag of the request is not applied.
    if (Screen::hasFullScreenRequest()) {
        const bool on = Screen::requestedFullScreenMode();
        Screen::ClearFullScreenRequest();
        SetFullScreen(on);
    }
    if (!Screen::hasResolutionRequest()) return;
    const bool windowed = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0;
    const int w = Screen::requestedWidth(), h = Screen::requestedHeight();
    if (windowed && w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) SDL_SetWindowSize(window_, w, h);
    Screen::ClearResolutionRequest();
    SyncScreenSize();
}

}  // namespace engine
