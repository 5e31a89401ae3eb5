/*
 * Measures a start by checking two conditions on the frame about to be shown and stamping the time
 * after it has been shown. BeforePresent sets pending flags from the back buffer and the title's
 * state; AfterPresent turns them into times, which stay fixed once set. The two calls must
 * therefore surround the swap, in that order, with the GL context current. A negative time means
 * the milestone has not been reached.
 */
#include "app/start_bench.h"

#include <epoxy/gl.h>
#include <time.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "audio/audio_man.h"
#include "levels/zorlan_level.h"
#include "levels/zorlan_levels.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/playlists.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_raycast.h"
#include "ui/title_menu_controller.h"

namespace app {

namespace {

// The process's start, in seconds of the boot-time clock: field 22 of /proc/self/stat, in ticks.
double ProcessStartSeconds() {
    // Read once and cached, since the start never changes; -1 stands for a stat line that could
    // not be parsed.
    static const double start = [] {
        std::ifstream stat("/proc/self/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The command name (field 2) is in parentheses and may hold blanks: count from after it.
        const size_t close = text.rfind(')');
        if (close == std::string::npos) return -1.0;
        std::istringstream rest(text.substr(close + 2));
        std::string field;
        // The text now starts at field 3, so the loop discards fields 3 to 21 and leaves field 22
        // as the next to read.
        for (int i = 3; i < 22 && rest >> field; ++i) {
        }
        unsigned long long ticks = 0;
        if (!(rest >> ticks)) return -1.0;
        // The system's tick rate turns ticks into seconds: at 100 per second, 12345 ticks give
        // 123.45 s.
        return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }();
    return start;
}

// This clock counts from boot with suspended time included, as the kernel's start tick does, so
// the two can be subtracted.
double BootClockSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

bool MusicOfTitleSounding(const ZorlanLevel& title) {
    auto* playlists = engine::World::current().FindService<engine::Playlists>();
    if (!playlists || title.music.empty()) return false;
    const engine::PlaylistController* music = playlists->Controller(AudioMan::kMusicController);
    if (!music || music->currentPlaylist() != title.music || !music->isPlaying()) return false;
    // The stand-in is a quarter second of silence; the real loop lasts many seconds and has sound.
    const engine::AudioClip* clip = music->currentClip();
    if (!clip || clip->length() < 1) return false;
    for (float sample : clip->data())
        if (sample != 0) return true;
    return false;
}

}  // namespace

double StartBench::SinceProcessStart() { return BootClockSeconds() - ProcessStartSeconds(); }

bool StartBench::FrameHasContent(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glReadBuffer(GL_BACK);
    // Rows must come without padding, because the buffer holds exactly width * height * 4 bytes;
    // an alignment of 8 would pad a 3-pixel row from 12 bytes to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    size_t lit = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i] >= kContentLevel || pixels[i + 1] >= kContentLevel || pixels[i + 2] >= kContentLevel) ++lit;
    // A 1280 by 720 frame needs 46080 lit pixels of its 921600; alpha is not looked at.
    return static_cast<double>(lit) >= kContentShare * static_cast<double>(width) * static_cast<double>(height);
}

bool StartBench::TitleTakesPresses() {
    ZorlanLevel* title = ZorlanLevels::Title();
    if (!title || engine::SceneManager::GetActiveScene().name() != title->sceneName()) return false;
    if (ZorlanLevels::IsLoading()) return false;
    auto* menu = engine::FindObjectOfType<TitleMenuController>();
    engine::Button* button = menu ? menu->newGameButton.get() : nullptr;
    if (!button || !button->respondsToInput() || !button->reachableByPointer()) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
    if (!rect) return false;
    const engine::Rect area = rect->screenRect();
    engine::Graphic* hit = engine::UiRaycast::TopMost({area.x + area.width / 2, area.y + area.height / 2});
    // Whatever is topmost at the centre must belong to the button, so an overlay that catches the
    // pointer keeps the title not ready.
    if (!hit || !hit->transform().IsChildOf(button->transform())) return false;
    return MusicOfTitleSounding(*title);
}

void StartBench::BeforePresent(int drawableWidth, int drawableHeight) {
    if (content_ < 0) contentPending_ = FrameHasContent(drawableWidth, drawableHeight);
    if (ready_ < 0) readyPending_ = TitleTakesPresses();
}

void StartBench::AfterPresent() {
    // Waits until the GL commands have completed, so the time covers the drawing and not just its
    // queuing.
    glFinish();
    const double now = SinceProcessStart();
    if (frames_++ == 0) firstFrame_ = now;
    if (contentPending_ && content_ < 0) content_ = now;
    if (readyPending_ && ready_ < 0) ready_ = now;
    // The limit also applies to the frame that reaches the last milestone: one ending at 20.1 s
    // still counts as failed.
    if (now > kGiveUpSeconds) gaveUp_ = true;
}

void StartBench::Print() const {
    if (gaveUp_) {
        std::cout << "BENCH start failed: " << (content_ < 0 ? "no frame with content" : "the title never took presses")
                  << " within " << kGiveUpSeconds << " s" << std::endl;
        return;
    }
    std::printf("BENCH start first_content_s=%.3f title_ready_s=%.3f window_s=%.3f renderer_s=%.3f "
                "first_frame_s=%.3f frames=%d\n",
                content_, ready_, window_, renderer_, firstFrame_, frames_);
    std::fflush(stdout);
}

}  // namespace app
