#pragma once
// CourseWatch: the level author's loop (--scene NAME --watch). It looks at the chase level's
// course file a few times a second; when the file has changed and checks out, the level is built
// again from it (the scene reloads, the window stays); when it does not, the running level stays
// as it was and the problem (file, JSON path, problem) shows on screen until the next good edit.
#include <string>

namespace content {

class CourseWatch {
public:
    explicit CourseWatch(std::string sceneName);

    // Once a frame; `now` in real seconds.
    void Poll(double now);

    const std::string& error() const { return error_; }  // the last edit's problem; empty when good
    int rebuilds() const { return rebuilds_; }

    static constexpr double kInterval = 0.25;  // seconds between looks at the file

private:
    void ShowError();

    std::string scene_;
    std::string seen_;  // the file's text at the last look
    bool read_ = false;
    std::string error_;
    int rebuilds_ = 0;
    double lastLook_ = -1e9;
};

}  // namespace content
