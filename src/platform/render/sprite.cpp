/*
 * Creates sprites among the current World's assets and turns their pixel rectangle into the 0..1
 * coordinates used for sampling.
 */
#include "platform/render/sprite.h"

#include "platform/core/world.h"
#include "platform/render/texture.h"

namespace engine {

Sprite* Sprite::Create(std::string name, Texture2D* texture, Rect rect, Vector2 pivot) {
    auto* s = World::current().assets().Create<Sprite>(std::move(name));
    s->texture = texture;
    // Both sides must be zero for the texture's size to be taken: a 64 x 32 texture then gives {0,
    // 0, 64, 32}. Without a texture the rect stays empty.
    if (texture && rect.width == 0 && rect.height == 0)
        rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->rect = rect;
    s->pivot = pivot;
    return s;
}

Rect Sprite::textureRect() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
