/*
 * Builds one atlas texture of painted icons and registers a sprite for each. It gathers named
 * entries from the bird kinds and the menu list, lays them out in a grid, and lets several threads
 * paint into one shared pixel buffer. Only after the threads have joined does the calling thread
 * create the texture and cut the sprites from it.
 */
#include "content/icons/icons.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <set>
#include <thread>
#include <vector>

#include "content/icons/bird_icon.h"
#include "content/icons/menu_icons.h"
#include "levels/bird_data.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace content::icons {

namespace {

constexpr int kColumns = 8;
constexpr size_t kMaxPainters = 8;

// The unsigned char parameter matters: std::tolower is undefined for negative char values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void RegisterIcons() {
    auto& assets = engine::World::current().assets();
    if (assets.Find<engine::Texture2D>(kAtlasName)) return;

    // What to paint, in atlas order: bird kinds first, then the menu icons.
    struct Entry {
        std::string name;
        const BirdData* bird;
    };
    std::vector<Entry> entries;
    std::set<std::string> taken;
    for (BirdData* kind : assets.FindAll<BirdData>()) {
        // Runs before the icon test, so a kind with no icon or a repeated one still gets its badge
        // name.
        if (kind->ecosystemSprite.empty() && !kind->ecosystem.empty()) kind->ecosystemSprite = Lower(kind->ecosystem);
        // When kinds share an icon name, the first one found supplies the shape and colours.
        if (!kind->icon.empty() && taken.insert(kind->icon).second) entries.push_back({kind->icon, kind});
    }
    for (std::string_view name : MenuIconNames())
        if (taken.insert(std::string(name)).second) entries.push_back({std::string(name), nullptr});

    // Rounds up: 17 entries give (17 + 7) / 8 = 3 rows. With no entries, the max below still keeps
    // one row.
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    const int width = kColumns * kIconSize, height = std::max(1, rows) * kIconSize;
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * height, engine::Color32{255, 255, 255, 0});
    std::vector<engine::Rect> cells;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int x = static_cast<int>(i % kColumns) * kIconSize, y = static_cast<int>(i / kColumns) * kIconSize;
        cells.push_back({float(x), float(y), float(kIconSize), float(kIconSize)});
    }
    // Painting is most of a World's start-up work before its first frame: the icons are painted on
    // several threads at once, each into its own cell of the atlas.
    std::atomic<size_t> next{0};
    // The atomic counter hands each index to one thread, so no two write the same cell. Each
    // thread reuses its own Painter, hence the Clear.
    auto paint = [&] {
        Painter painter(kIconSize);
        for (size_t i = next++; i < entries.size(); i = next++) {
            painter.Clear();
            if (const BirdData* b = entries[i].bird)
                PaintBird(painter, birds::ShapeFor(b->model), {b->bodyColor, b->wingColor, b->accentColor});
            else
                PaintMenuIcon(painter, entries[i].name);
            painter.CopyTo(pixels, width, static_cast<int>(cells[i].x), static_cast<int>(cells[i].y));
        }
    };
    // hardware_concurrency may return 0, which the clamp raises to 1.
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxPainters);
    std::vector<std::thread> helpers;
    // Counts from 1 because the calling thread paints too: 3 entries on 8 cores start 2 helpers.
    for (size_t t = 1; t < std::min(threads, entries.size()); ++t) helpers.emplace_back(paint);
    paint();
    // The helpers hold references to these locals, so they must finish before the pixels are read
    // or the function returns.
    for (std::thread& t : helpers) t.join();
    auto* atlas = assets.Create<engine::Texture2D>(kAtlasName, width, height);
    atlas->wrapMode = engine::TextureWrapMode::Clamp;
    atlas->filterMode = engine::FilterMode::Trilinear;
    atlas->SetPixels32(pixels);
    atlas->Apply();
    for (size_t i = 0; i < entries.size(); ++i) engine::Sprite::Create(entries[i].name, atlas, cells[i]);
}

}  // namespace content::icons
