/*
 * Copies pixels out of the bound GL framebuffer and saves them as a PNG. TakeScreenshot chains the
 * two steps, ReadFramebuffer then WritePng, and logs the outcome, so it needs a current GL
 * context. DefaultScreenshotPath only picks a free name; the folder is made when WritePng runs.
 */
#include "platform/window/screenshot.h"

#include <epoxy/gl.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/core/files.h"
#include "platform/core/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

void ReadFramebuffer(int x, int y, int width, int height, PixelImage& out) {
    // A negative side becomes 0, so the size_t product below cannot turn huge; an empty rectangle
    // returns before GL is called.
    out.width = width < 0 ? 0 : width;
    out.height = height < 0 ? 0 : height;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    if (out.rgba.empty()) return;
    // Packs rows without padding, as at() and WritePng assume. With an alignment of 8, a 3-pixel
    // row of 12 bytes would be padded to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
}

bool WritePng(const std::filesystem::path& path, const PixelImage& image, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (image.width <= 0 || image.height <= 0) return fail("empty image");
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return fail(ec.message());
    // GL rows run bottom-up; a negative stride from the last row writes them top-down.
    const int stride = image.width * 4;
    // For a 2 × 3 image the stride is 8, so writing starts at byte 16 and steps back to 8, then 0.
    const uint8_t* lastRow = image.rgba.data() + static_cast<size_t>(image.height - 1) * stride;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, lastRow, -stride))
        return fail("could not write the file");
    return true;
}

bool TakeScreenshot(const std::filesystem::path& path, int width, int height) {
    PixelImage image;
    ReadFramebuffer(0, 0, width, height, image);
    std::string error;
    if (!WritePng(path, image, &error)) {
        Debug::LogError("screenshot " + path.string() + ": " + error);
        return false;
    }
    Debug::Log("screenshot saved to " + path.string());
    return true;
}

std::filesystem::path DefaultScreenshotPath() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    auto dir = Files::DataDir() / "screenshots";
    // Adding 1000 and dropping the first digit pads the milliseconds to three places: 7 becomes
    // 1007, then "007".
    std::string base = std::string("flockchase-") + stamp + "-" + std::to_string(1000 + ms).substr(1);
    auto path = dir / (base + ".png");
    for (int i = 1; std::filesystem::exists(path); ++i) path = dir / (base + "-" + std::to_string(i) + ".png");
    return path;
}

}  // namespace engine
