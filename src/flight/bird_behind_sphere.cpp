#include "flight/bird_behind_sphere.h"

#include <algorithm>

void BirdBehindSphere::OnEnable() { list->push_back(this); }

void BirdBehindSphere::OnDisable() {
    // Dead entries go too, so the list never holds a destroyed marker.
    std::erase_if(list.get(), [this](const engine::Ref<BirdBehindSphere>& r) { return !r || r.get() == this; });
}
