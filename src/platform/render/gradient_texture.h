#pragma once
// A gradient baked into a texture (width × 1, clamped, bilinear) for shaders that read a colour
// ramp, such as the stylized fog.
#include <string>

#include "platform/render/gradient.h"
#include "platform/render/texture.h"

namespace engine {

// Registers the texture with the current World's assets. Pixel i holds the gradient at the
// pixel's centre, (i + 0.5) / width, so a bilinear read at u reproduces the gradient at u.
Texture2D* CreateGradientTexture(std::string name, const Gradient& gradient, int width = 256);
// Re-bakes an existing texture with its own width.
void BakeGradient(Texture2D& texture, const Gradient& gradient);

}  // namespace engine
