#pragma once
// Data assets (level descriptors, bird kinds, shared values, events, materials, clips, prefabs…).
// The World's asset registry owns them for the whole run and finds them by name; nothing destroys
// them mid-run, so game code holds them by plain non-owning pointer (empty allowed).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

class AssetRegistry {
public:
    // Takes ownership; a second asset of the same type and name replaces the first in lookups.
    template <class T>
    T* Add(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        byName_[Key(typeid(T), raw->name)] = raw;
        all_.push_back(std::move(asset));
        return raw;
    }
    template <class T, class... Args>
    T* Create(std::string name, Args&&... args) {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        asset->name = std::move(name);
        return Add(std::move(asset));
    }
    // Exact type and name first, then any asset of a derived type with that name.
    template <class T>
    T* Find(std::string_view name) const {
        auto it = byName_.find(Key(typeid(T), name));
        if (it != byName_.end()) return static_cast<T*>(it->second);
        for (auto& a : all_)
            if (a->name == name)
                if (auto* t = dynamic_cast<T*>(a.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> out;
        for (auto& a : all_)
            if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
        return out;
    }
    size_t size() const { return all_.size(); }

private:
    static std::string Key(const std::type_info& type, std::string_view name) {
        return std::string(type.name()) + '\n' + std::string(name);
    }
    std::vector<std::unique_ptr<Asset>> all_;
    std::unordered_map<std::string, Asset*> byName_;
};

}  // namespace engine
