#pragma once
// What the map's components reach on the host and on the level select's camera, each safe to call
// when that part is missing (a scene built without the host, a test fixture without a camera).
class TovachineBrain;

namespace levelselect {

// The camera brain of the scene, or nullptr.
TovachineBrain* Brain();
// Sets the depth-of-field focus when the scene has a DOFControl.
void FocusDof(float dist, float aperture);
// Writes the save file at once.
void SaveToDisk();

}  // namespace levelselect
