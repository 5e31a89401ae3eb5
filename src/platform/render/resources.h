#pragma once
// Resources: assets looked up by path ("Materials/storm_forest"). Content registers assets under
// their path as name; a missing one reads as nullptr, which callers treat as "no variant".
#include <string_view>
#include <vector>

#include "platform/core/world.h"

namespace engine {

struct Resources {
    template <class T>
    static T* Load(std::string_view path) {
        return World::current().assets().Find<T>(path);
    }
    // Every asset of type T whose path starts with `folder` + '/'.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (T* a : World::current().assets().FindAll<T>()) {
            const std::string_view n = a->name;
            if (n.size() > folder.size() && n.substr(0, folder.size()) == folder && n[folder.size()] == '/')
                out.push_back(a);
        }
        return out;
    }
};

}  // namespace engine
