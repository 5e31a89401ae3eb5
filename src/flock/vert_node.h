#pragma once
// VertNode: one gathered surface sample, world space: where it is and which way the surface faces.
#include "framework/utilities.h"

struct VertNode {
    SerializableVector3 position;
    SerializableVector3 normal;
};
