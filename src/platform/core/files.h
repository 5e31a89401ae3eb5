#pragma once
// Where the program keeps its data and finds its assets, and file reads/writes that never leave a
// half-written file behind. Failures are reported (return values, error text, log lines), never thrown.
#include <cstdint>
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

// Files larger than this are refused by ReadAll: no file the program reads comes near it, and a
// damaged or hostile one must not take the memory.
inline constexpr std::uintmax_t kMaxReadBytes = 64u << 20;

// The whole file, or nullopt with the reason in `error` ("No such file or directory", "Is a directory",
// "Permission denied", "not a regular file (a FIFO)", "larger than 64 MB", …). Only regular files
// are read, and opening never blocks (a FIFO with no writer is refused at once). The caller names
// the file in its own message.
std::optional<std::string> ReadAll(const std::filesystem::path& file, std::string* error = nullptr,
                                   std::uintmax_t maxBytes = kMaxReadBytes);

// Replaces `file` with `bytes` atomically: writes <file>.tmp-<pid> in the same folder, flushes and
// fsyncs it, then renames it over the target, so a crash leaves either the old or the new content.
// A symbolic link at `file` is followed: the file it leads to is replaced and the link stays.
// Only a regular file (or none) is replaced; a directory, FIFO or device there is an error.
// On failure the temporary file is removed, the old file is untouched, and `error` says why.
bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

// Removes the "<name>.tmp-<pid>" files in `folder` that WriteAtomic left when its process died
// between writing and renaming; those of a process still running are kept. Each removal is logged.
// Returns how many were removed.
int RemoveStaleTemps(const std::filesystem::path& folder);

// Renames a bad file out of the way: "zorlan.sav" with ".corrupt" becomes "zorlan.sav.corrupt", or
// "zorlan.sav.corrupt.1", ".2", … when those are taken (a suffix without a leading dot gets one).
// Returns the new path, or an empty path (and an error line) on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view suffix);

// The asset folder: $FLOCKCHASE_ASSETS if set, else ../share/flockchase beside the executable's
// folder (an installed program), else an "assets" folder next to the executable or one or two
// folders above it, else the source tree's assets folder recorded at build time.
std::filesystem::path AssetDir();
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace engine::Files
