#pragma once
// PostProcessProfile: an asset holding at most one settings record of each effect type.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/render/post_process_settings.h"

namespace engine {

class PostProcessProfile : public Asset {
public:
    PostProcessProfile() = default;
    // A deep copy (every settings record cloned).
    PostProcessProfile(const PostProcessProfile& other);
    PostProcessProfile& operator=(const PostProcessProfile&) = delete;

    // Registers a new empty profile with the current World's assets.
    static PostProcessProfile* Create(std::string name);

    // Adds settings of type T (or returns the existing ones). New settings are switched on:
    // `enabled` is overridden to true; their other parameters start without override.
    template <class T>
    T* AddSettings() {
        if (T* existing = GetSetting<T>()) return existing;
        auto s = std::make_unique<T>();
        s->enabled.Override(true);
        T* raw = s.get();
        settings_.push_back(std::move(s));
        return raw;
    }
    template <class T>
    T* GetSetting() const {
        for (auto& s : settings_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetSettings(T*& out) const {
        out = GetSetting<T>();
        return out != nullptr;
    }
    template <class T>
    bool HasSettings() const {
        return GetSetting<T>() != nullptr;
    }
    template <class T>
    void RemoveSettings() {
        std::erase_if(settings_, [](auto& s) { return dynamic_cast<T*>(s.get()) != nullptr; });
    }

    const std::vector<std::unique_ptr<PostProcessEffectSettings>>& settings() const { return settings_; }

private:
    std::vector<std::unique_ptr<PostProcessEffectSettings>> settings_;
};

}  // namespace engine
