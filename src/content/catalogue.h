#pragma once
// Reads the bird kinds (assets/birds.json) and the level descriptors (assets/levels.json) into
// the asset registry. Errors name the file, the entry and the problem.
#include <string>
#include <vector>

class BirdData;
class ZorlanLevel;

namespace content {

// Returns false with `error` set when a file is missing or malformed; nothing is half-registered
// in a way that matters, since the program stops on a false.
bool LoadBirdKinds(const std::string& text, const std::string& fileName, std::vector<BirdData*>& out, std::string& error);
// `knownScenes` are the scene names the content can build.
bool LoadLevelDescriptors(const std::string& text, const std::string& fileName, const std::vector<std::string>& knownScenes,
                          std::vector<ZorlanLevel*>& out, std::string& error);

}  // namespace content
