#pragma once
// The gradient sky as a mesh: a sphere of rings around the camera whose colours are worked out at
// its vertices and interpolated, so the sky's pixels cost no more than a flat colour. The
// gradient runs with the height y of the view direction as |y|^exponent, steep at the horizon for
// exponents below 1, so the rings crowd there: each band between two rings is as wide as it can
// be while the interpolated gradient stays within a tolerance of the exact one everywhere on it.
#include <vector>

namespace engine {

struct SkyDomeMesh {
    std::vector<float> directions;  // unit vectors, x y z per vertex
    std::vector<unsigned> indices;  // triangles
};

// Elevations in radians, from 0 (the horizon) to pi/2 (the zenith), such that along any meridian
// chord between neighbours |y|^e interpolated linearly (as the rasterizer does across a triangle)
// is within `tolerance` of the exact value for every e in `exponents` (each one the dome serves).
std::vector<float> SkyDomeRings(const std::vector<float>& exponents, float tolerance);

// The sphere through those rings (mirrored below the horizon), `segments` vertices around.
SkyDomeMesh BuildSkyDome(const std::vector<float>& rings, int segments);

// The exponents a dome is built for: a spread over the range skies use (0.5 to 2, so that a sky
// blending between two looks never needs another dome), and `exponent` when it lies outside.
std::vector<float> SkyDomeExponents(float exponent);
// Whether a dome built for any exponent also serves `exponent` (it lies in that range).
bool SkyDomeCovers(float exponent);
// Whether a dome can be built for `exponent` at all (0.25 to 8); other skies are drawn per pixel.
bool SkyDomeServes(float exponent);

}  // namespace engine
