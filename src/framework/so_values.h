#pragma once
// Shared value assets: one value that several components read and write across scenes.
#include <cstdint>

#include "platform/core/asset.h"

struct SOBool : engine::Asset {
    bool _bool = false;
};

struct SOFloat : engine::Asset {
    float _float = 0;
};

struct SOInt : engine::Asset {
    int32_t _int = 0;
};
