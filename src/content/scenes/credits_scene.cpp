// The credits scene: the roll climbs from below the screen until its last line has left the top
// (or the player skips it), then the scroller goes back to the splash scene and so to the title.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/scene_basics.h"
#include "content/scenes/scenes.h"
#include "content/ui_kit.h"
#include "levels/bird_data.h"
#include "platform/core/world.h"
#include "ui/block_pause_menu.h"
#include "ui/credits_scroller.h"

namespace content {

namespace {

// A line that shows the next bird kinds' icons instead of text.
constexpr const char* kFlockRow = "#flock";
constexpr int kBirdsPerRow = 7;

// (text, font size) per line, top to bottom; a flock row's size is its height.
const std::vector<std::pair<std::string, int>>& CreditLines() {
    static const std::vector<std::pair<std::string, int>> lines = {
        {"<b>Flockchase</b>", 140},
        {"", 60},
        {"<b>Game design</b>", 72},
        {"The Flockchase team", 60},
        {"", 60},
        {"<b>Programming</b>", 72},
        {"The Flockchase team", 60},
        {"", 60},
        {"<b>Birds, skies and sound</b>", 72},
        {"Made by the program as it starts", 60},
        {"", 60},
        {"<b>Starring</b>", 72},
        {kFlockRow, 170},
        {kFlockRow, 170},
        {"", 60},
        {"<b>Built with</b>", 72},
        {"SDL2, OpenAL Soft, libepoxy", 60},
        {"nlohmann-json, spdlog, fmt, CLI11", 60},
        {"nanoflann, stb, DejaVu fonts", 60},
        {"", 60},
        {"", 60},
        {"<b>Thanks for playing</b>", 96},
    };
    return lines;
}

}  // namespace

void BuildCreditsScene(engine::Scene) {
    AddSceneBasics();
    AddMainCamera({0, 3, -12}, {0, 2, 0});

    auto* canvas = ui::Canvas(nullptr, "CreditsCanvas", 0);
    // Escape and the pad's buttons skip the credits here; there is nothing to pause.
    canvas->gameObject().AddComponent<BlockPauseMenu>();
    auto* background = ui::FullRect(&canvas->transform(), "CreditsBackground");
    ui::Image(background, engine::Color{0.04f, 0.05f, 0.09f, 1.f})->raycastTarget = false;
    const auto kinds = engine::World::current().assets().FindAll<BirdData>();
    size_t nextKind = 0;

    // The wrapper hangs below the screen's bottom edge by its top and climbs from there.
    float height = 0;
    auto lineHeightOf = [](const std::string& text, int size) { return text == kFlockRow ? float(size) : size * 1.8f; };
    for (const auto& [text, size] : CreditLines()) height += lineHeightOf(text, size);
    auto* wrapper = ui::Rect(&canvas->transform(), "CreditsRoll", {0.5f, 0}, {0.5f, 0}, {0, 0}, {1000, height});
    wrapper->pivot = {0.5f, 1};
    float y = 0;
    int index = 0;
    for (const auto& [text, size] : CreditLines()) {
        const float lineHeight = lineHeightOf(text, size);
        auto* line = ui::Rect(&wrapper->transform(), "Credit" + std::to_string(index++), {0, 1}, {1, 1},
                              {0, -y - lineHeight / 2}, {0, lineHeight});
        if (text == kFlockRow) {
            // The bird kinds, a row at a time, centred.
            const float cell = size * 0.78f;
            const size_t end = std::min(kinds.size(), nextKind + kBirdsPerRow);
            for (size_t k = nextKind; k < end; ++k) {
                const float x = (float(k - nextKind) - float(end - nextKind - 1) / 2) * (cell + 10);
                ui::Icon(ui::CentredRect(line, "CreditBird_" + kinds[k]->name, {x, 0}, {cell, cell}), kinds[k]->icon);
            }
            nextKind = end;
        } else {
            // Headings in gold over lines in a soft white; the title and the farewell stay white.
            const bool heading = size == 72;
            ui::Label(line, text, size, heading ? engine::Color{1.f, 0.82f, 0.32f, 1} : size == 60 ? engine::Color{0.8f, 0.86f, 0.93f, 1} : engine::Color::white);
        }
        y += lineHeight;
    }

    auto* scroller = engine::GameObject::Create("Credits")->AddComponent<CreditsScroller>();
    scroller->scrollWrapper = wrapper;
    scroller->scrollSpeed = 120;
    scroller->finishPosition = height + 2280;  // the reference screen's height: the last line is gone
}

}  // namespace content
