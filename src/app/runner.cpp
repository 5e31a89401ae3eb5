#include "app/runner.h"

#include <iostream>
#include <memory>

#include "content/content.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/script.h"
#include "platform/core/script_input.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/services/analytics.h"
#include "platform/services/jsonl_analytics_sink.h"

namespace app {

namespace {

int Fail(const std::string& message) {
    std::cerr << "flockchase: " << message << "\n";
    return 2;
}

std::shared_ptr<engine::ScriptInputSource> LoadScriptSource(const std::string& path, std::string& error) {
    auto parsed = engine::LoadScript(path);
    if (auto* e = std::get_if<engine::ScriptError>(&parsed)) {
        error = e->Message();
        return nullptr;
    }
    return std::make_shared<engine::ScriptInputSource>(std::get<std::vector<engine::ScriptCommand>>(std::move(parsed)));
}

}  // namespace

int Run(const Options& o) {
    if (!o.dataDir.empty()) engine::Files::SetDataDirOverride(o.dataDir);
    engine::LogSetup::OpenFile(engine::Files::DataDir() / "flockchase.log");

    if (!o.headless) {
        return Fail("this build has no window yet; run with --headless");
    }

    std::shared_ptr<engine::ScriptInputSource> script;
    if (!o.script.empty()) {
        std::string error;
        script = LoadScriptSource(o.script, error);
        if (!script) return Fail(error);
    }

    engine::World world(std::make_unique<engine::SimulatedClock>(1.0 / o.fps), o.seed);
    if (script) world.SetInputSource(script);
    engine::Analytics::Current().Install<engine::JsonlAnalyticsSink>(engine::Files::DataDir() / "analytics.jsonl");
    std::string contentError;
    if (!content::RegisterGame(contentError)) return Fail(contentError);

    if (engine::SceneManager::sceneCountInBuildSettings() == 0) return Fail("the build list is empty: no scene to start");
    const std::string first = o.scene.empty() ? engine::SceneManager::GetSceneNameByBuildIndex(0) : o.scene;
    if (engine::SceneManager::GetBuildIndexByName(first) < 0) {
        std::string known;
        for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
            known += (i ? ", " : "") + engine::SceneManager::GetSceneNameByBuildIndex(i);
        return Fail("unknown scene '" + first + "' (scenes: " + known + ")");
    }
    world.LoadFirstScene(first);

    while (!engine::Application::quitRequested()) {
        if (o.frames >= 0 && engine::Time::frameCount >= o.frames) break;
        if (o.seconds >= 0 && engine::Time::unscaledTimeAsDouble >= o.seconds - 1e-9) break;
        world.Step();
    }
    engine::LogSetup::Flush();
    return 0;
}

}  // namespace app
