/*
 * Polls a level's course file by comparing its whole text with the text last seen. An edit that
 * passes CheckSceneData reloads the scene; one that fails leaves the running scene alone and puts
 * the problem in a log line and an on-screen card.
 */
#include "content/course_watch.h"

#include "content/scenes/scenes.h"
#include "content/ui_kit.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"

namespace content {

namespace {
constexpr const char* kOverlay = "CourseWatchError";
}

CourseWatch::CourseWatch(std::string sceneName) : scene_(std::move(sceneName)) {}

void CourseWatch::Poll(double now) {
    // lastLook_ starts at -1e9, so the first call looks at once; after a look at 10.0, a call at
    // 10.2 returns and one at 10.25 looks.
    if (now - lastLook_ < kInterval) return;
    lastLook_ = now;
    // The text, not the time stamp: two saves within a time stamp's grain still count.
    auto text = engine::Files::ReadAll(engine::Files::AssetPath("levels/" + scene_ + ".json"));
    // An unreadable file counts as empty text, so its disappearance is a change too.
    const std::string current = text.value_or(std::string());
    // The first look only sets the baseline; nothing is checked or reloaded.
    if (!read_) {
        seen_ = current;
        read_ = true;
        return;
    }
    if (current == seen_) return;
    // Stored before the check, so a bad edit is reported once, not at every look.
    seen_ = current;
    std::string problem;
    if (!CheckSceneData(scene_, problem)) {
        error_ = problem;
        engine::Debug::LogError("--watch: " + problem + " (the level keeps its last good build)");
        ShowError();
        return;
    }
    error_.clear();
    ++rebuilds_;
    engine::Debug::Log("--watch: " + scene_ + " changed: building it again");
    engine::SceneManager::LoadScene(scene_);
}

void CourseWatch::ShowError() {
    if (engine::GameObject* old = engine::GameObject::Find(kOverlay)) engine::Destroy(old);
    engine::GameObject* root = engine::GameObject::Create(kOverlay);
    engine::Transform& canvas = ui::Canvas(&root->transform(), "CourseWatchCanvas", 100)->transform();
    auto* card = ui::Rect(&canvas, "CourseWatchCard", {0, 1}, {1, 1}, {0, -360}, {-40, 340});
    ui::Image(card, {0.35f, 0.05f, 0.05f, 0.9f}, engine::Image::Shape::Rounded)->cornerRadius = 24;
    ui::Label(ui::CentredRect(card, "CourseWatchTitle", {0, 110}, {1000, 80}), "Not rebuilt: the course file has a problem", 40)
        ->fontStyle = engine::FontStyle::Bold;
    ui::Label(ui::CentredRect(card, "CourseWatchText", {0, -40}, {1000, 220}), error_, 32, {1, 0.9f, 0.85f, 1});
}

}  // namespace content
