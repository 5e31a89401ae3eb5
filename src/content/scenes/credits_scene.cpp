// The credits scene: the roll climbs from below the screen until its last line has left the top,
// then the scroller goes back to the splash scene.
#include <string>
#include <utility>
#include <vector>

#include "content/scene_basics.h"
#include "content/scenes/scenes.h"
#include "content/ui_kit.h"
#include "ui/credits_scroller.h"

namespace content {

namespace {

// (text, font size) per line, top to bottom.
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
    ui::Image(ui::FullRect(&canvas->transform(), "CreditsBackground"), engine::Color{0.04f, 0.05f, 0.09f, 1.f})->raycastTarget =
        false;

    // The wrapper hangs below the screen's bottom edge by its top and climbs from there.
    float height = 0;
    for (const auto& [text, size] : CreditLines()) height += size * 1.8f;
    auto* wrapper = ui::Rect(&canvas->transform(), "CreditsRoll", {0.5f, 0}, {0.5f, 0}, {0, 0}, {1000, height});
    wrapper->pivot = {0.5f, 1};
    float y = 0;
    int index = 0;
    for (const auto& [text, size] : CreditLines()) {
        const float lineHeight = size * 1.8f;
        auto* line = ui::Rect(&wrapper->transform(), "Credit" + std::to_string(index++), {0, 1}, {1, 1},
                              {0, -y - lineHeight / 2}, {0, lineHeight});
        ui::Label(line, text, size);
        y += lineHeight;
    }

    auto* scroller = engine::GameObject::Create("Credits")->AddComponent<CreditsScroller>();
    scroller->scrollWrapper = wrapper;
    scroller->scrollSpeed = 120;
    scroller->finishPosition = height + 2280;  // the reference screen's height: the last line is gone
}

}  // namespace content
