#pragma once
// Reading the picture back from GL and saving it as PNG (stb_image_write).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels of the framebuffer bound for reading (rows bottom-up, as GL gives them).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    // (0, 0) is the bottom-left pixel; channel 0..3 = r, g, b, a. Out of range reads 0.
    uint8_t at(int x, int y, int channel) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return rgba[(static_cast<size_t>(y) * width + x) * 4 + channel];
    }
};

// Reads a rectangle of the current read framebuffer (the back buffer of the window before
// Present, or a bound offscreen target). Reuses `out`'s storage.
void ReadFramebuffer(int x, int y, int width, int height, PixelImage& out);

// Writes `image` as a PNG (top row first, as viewers expect), creating missing folders.
bool WritePng(const std::filesystem::path& path, const PixelImage& image, std::string* error = nullptr);

// Reads back the whole current framebuffer of `width` × `height` and writes it to `path`.
// Logs and returns false on failure.
bool TakeScreenshot(const std::filesystem::path& path, int width, int height);

// <data dir>/screenshots/flockchase-YYYYMMDD-HHMMSS-mmm.png, unique within the run.
std::filesystem::path DefaultScreenshotPath();

}  // namespace engine
