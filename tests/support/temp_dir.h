#pragma once
// A fresh folder under the system temp dir, removed with everything in it at the end of the test.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace testkit {

class TempDir {
public:
    // Named "<prefix>-<process id>-<n>", so runs side by side never share one.
    explicit TempDir(const std::string& prefix = "flockchase-io") {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace testkit
