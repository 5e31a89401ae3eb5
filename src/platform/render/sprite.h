#pragma once
// Sprite: a named rectangle of a texture (UI images, flipbook frames, icons).
#include <string>

#include "platform/core/asset.h"
#include "platform/math/geometry.h"
#include "platform/math/vector2.h"

namespace engine {

class Texture2D;

class Sprite : public Asset {
public:
    Texture2D* texture = nullptr;  // may be empty: procedural UI draws the sprite by name
    Rect rect{0, 0, 0, 0};         // in texture pixels, origin bottom-left
    Vector2 pivot{0.5f, 0.5f};     // normalised within rect
    float pixelsPerUnit = 100.0f;

    // Registers a sprite with the current World's assets. An empty rect covers the whole texture.
    static Sprite* Create(std::string name, Texture2D* texture = nullptr, Rect rect = {0, 0, 0, 0},
                          Vector2 pivot = {0.5f, 0.5f});
    // The rect in 0..1 texture coordinates (whole texture when there is none).
    Rect textureRect() const;
};

}  // namespace engine
