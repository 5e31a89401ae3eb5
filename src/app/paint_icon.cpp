// flockchase_icon: paints the program's desktop icon at build time with the game's own icon painter:
// a bird kind's portrait (the one the player flies) on a round sky badge.
//   flockchase_icon <birds.json> <kind id> <size> <out.png> [<size> <out.png> ...]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "content/birds/bird_shapes.h"
#include "content/catalogue.h"
#include "content/icons/bird_icon.h"
#include "content/icons/painter.h"
#include "levels/bird_data.h"
#include "platform/core/files.h"
#include "platform/core/world.h"

namespace {

using content::icons::Painter;

void PaintAppIcon(Painter& painter, const BirdData& kind) {
    using namespace content::icons;
    painter.Clear();
    // The badge: a sky disc, lighter towards the top, that the bird overlaps a little.
    painter.Fill([](Vector2 p) { return SdCircle(p, {0.5f, 0.5f}, 0.47f); }, Color{0.33f, 0.62f, 0.86f, 1});
    painter.Fill([](Vector2 p) { return SdCircle(p, {0.5f, 0.62f}, 0.33f); }, Color{0.55f, 0.78f, 0.95f, 0.55f});
    PaintBird(painter, content::birds::ShapeFor(kind.model), {kind.bodyColor, kind.wingColor, kind.accentColor});
}

bool WritePng(const Painter& painter, const std::string& path) {
    const int n = painter.size();
    std::vector<engine::Color32> rows(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)  // PNG rows run top down, the painter's bottom up
            rows[static_cast<size_t>(n - 1 - y) * n + x] = engine::Color32::FromColor(painter.At(x, y));
    return stbi_write_png(path.c_str(), n, n, 4, rows.data(), n * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || (argc - 3) % 2 != 0) {
        std::fprintf(stderr, "usage: %s <birds.json> <kind id> <size> <out.png> [<size> <out.png> ...]\n", argv[0]);
        return 2;
    }
    engine::World world;  // the bird kinds register as assets of a World
    std::string error;
    const auto text = engine::Files::ReadAll(argv[1], &error);
    std::vector<BirdData*> kinds;
    if (!text || !content::LoadBirdKinds(*text, argv[1], kinds, error)) {
        std::fprintf(stderr, "flockchase_icon: %s\n", error.c_str());
        return 1;
    }
    const BirdData* kind = nullptr;
    for (const BirdData* k : kinds)
        if (k->id() == argv[2]) kind = k;
    if (!kind) {
        std::fprintf(stderr, "flockchase_icon: %s holds no bird kind \"%s\"\n", argv[1], argv[2]);
        return 1;
    }
    for (int i = 3; i + 1 < argc; i += 2) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "flockchase_icon: size %s is not between 16 and 1024\n", argv[i]);
            return 1;
        }
        Painter painter(size);
        PaintAppIcon(painter, *kind);
        if (!WritePng(painter, argv[i + 1])) {
            std::fprintf(stderr, "flockchase_icon: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
