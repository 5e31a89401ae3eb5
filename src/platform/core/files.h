#pragma once
// Where the program keeps its data and finds its assets, and file reads/writes that never leave a
// half-written file behind. Failures are reported (return values, error text, log lines), never thrown.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

// The data directory: the override if set, else $XDG_DATA_HOME/flockchase (when that is an absolute
// path), else $HOME/.local/share/flockchase. Created whenever it is asked for and missing; if it cannot
// be, an error is logged once and the path is still returned (writes into it then fail with a reason).
std::filesystem::path DataDir();
// From --data-dir, and used by tests with temporary folders. An empty path clears the override.
void SetDataDirOverride(std::filesystem::path dir);

// The whole file, or nullopt with the reason in `error` ("No such file or directory", "Is a directory",
// "Permission denied", …). The caller names the file in its own message.
std::optional<std::string> ReadAll(const std::filesystem::path& file, std::string* error = nullptr);

// Replaces `file` with `bytes` atomically: writes <file>.tmp-<pid> in the same folder, flushes and
// fsyncs it, then renames it over the target, so a crash leaves either the old or the new content.
// On failure the temporary file is removed, the old file is untouched, and `error` says why.
bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

// Renames a bad file out of the way: "zorlan.sav" with ".corrupt" becomes "zorlan.sav.corrupt", or
// "zorlan.sav.corrupt.1", ".2", … when those are taken (a suffix without a leading dot gets one).
// Returns the new path, or an empty path (and an error line) on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view suffix);

// The asset folder: $FLOCKCHASE_ASSETS if set, else an "assets" folder next to the executable or one
// or two folders above it, else the source tree's assets folder recorded at build time.
std::filesystem::path AssetDir();
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace engine::Files
