#pragma once
// Reads the bird kinds (assets/birds.json) and the level descriptors (assets/levels.json) into
// the asset registry. Errors name the file, the entry and the problem.
#include <functional>
#include <string>
#include <vector>

class BirdData;
class ZorlanLevel;

namespace content {

// Returns false with `error` set when a file is missing or malformed; nothing is half-registered
// in a way that matters, since the program stops on a false.
bool LoadBirdKinds(const std::string& text, const std::string& fileName, std::vector<BirdData*>& out, std::string& error);
// Whether the content can build `scene` for an entry of type Level (`isLevel`) or Menu.
using SceneCheck = std::function<bool(const std::string& scene, bool isLevel)>;
bool LoadLevelDescriptors(const std::string& text, const std::string& fileName, const SceneCheck& canBuild,
                          std::vector<ZorlanLevel*>& out, std::string& error);

}  // namespace content
