#pragma once
// The gradient sky as a mesh: a sphere of rings around the camera whose colours are worked out at
// its vertices and interpolated, so the sky's pixels cost no more than a flat colour. The
// gradient runs with the height y of the view direction as |y|^exponent, steep at the horizon for
// exponents below 1, so the rings crowd there: each band between two rings is as wide as it can
// be while the interpolated gradient stays within a tolerance of the exact one everywhere on it.
#include <vector>

#include "platform/render/frustum.h"

namespace engine {

// The triangles come column by column: column k is the wedge from pole to pole between segments
// k and k + 1, `indicesPerColumn` indices each, so a run of neighbouring columns is one range.
struct SkyDomeMesh {
    std::vector<float> directions;  // unit vectors, x y z per vertex
    std::vector<unsigned> indices;  // triangles
    int segments = 0;
    int indicesPerColumn = 0;
};

// Elevations in radians, from 0 (the horizon) to pi/2 (the zenith), such that along any meridian
// chord between neighbours |y|^e interpolated linearly (as the rasterizer does across a triangle)
// is within `tolerance` of the exact value for every e in `exponents` (each one the dome serves).
std::vector<float> SkyDomeRings(const std::vector<float>& exponents, float tolerance);

// The sphere through those rings (mirrored below the horizon), `segments` vertices around.
SkyDomeMesh BuildSkyDome(const std::vector<float>& rings, int segments);

// A column's triangles come in rows from the nadir up: row 0 the cap at the nadir, row j the
// band between rings j and j + 1, the last row (SkyDomeRows - 1) the cap at the zenith.
int SkyDomeRows(const SkyDomeMesh& mesh);
// Where row j of column k starts in the indices, and how many indices rows [first, first + rows) take.
int SkyDomeRowOffset(const SkyDomeMesh& mesh, int k, int j);
int SkyDomeRowIndices(const SkyDomeMesh& mesh, int first, int rows);
// Whether some part of rows [first, first + rows) of column k may lie inside the frustum when the
// dome is centred on `center` with `radius`: false only when all their vertices lie outside one
// plane, so that each of their triangles is clipped away whole and leaving them out changes no pixel.
bool SkyDomeRowsVisible(const SkyDomeMesh& mesh, int k, int first, int rows, const Frustum& frustum,
                        const Vector3& center, float radius);

// The exponents a dome is built for: a spread over the range skies use (0.5 to 2, so that a sky
// blending between two looks never needs another dome), and `exponent` when it lies outside.
std::vector<float> SkyDomeExponents(float exponent);
// Whether a dome built for any exponent also serves `exponent` (it lies in that range).
bool SkyDomeCovers(float exponent);
// Whether a dome can be built for `exponent` at all (0.25 to 8); other skies are drawn per pixel.
bool SkyDomeServes(float exponent);

}  // namespace engine
