/*
 * Builds two lookups when the object wakes: a map from kind id to kind, and a flat list pairing
 * the id of each level bird with its kind. The getters then only read them. The list is drawn from
 * the levels catalogue, so ZorlanLevels::main() has to be available by then; without it the list
 * stays empty.
 */
#include "levels/bird_data_man.h"

#include "framework/zorlan_singletons.h"
#include "levels/zorlan_levels.h"
#include "platform/core/log.h"

void BirdDataMan::Awake() {
    type2Data.clear();
    allCollectableBirds_.clear();
    for (BirdData* kind : datas) {
        if (!kind) continue;
        if (type2Data.count(kind->id())) {
            engine::Debug::LogError("Bird kind id '" + kind->id() + "' appears twice; the catalogue stops here");
            return;
        }
        type2Data[kind->id()] = kind;
    }
    auto* levels = ZorlanLevels::main();
    if (!levels) return;
    for (ZorlanLevel* level : levels->datas) {
        if (!level) continue;
        // An empty slot in a level still gets an entry, with null data, so readers must check it.
        for (size_t i = 0; i < level->birds.size(); ++i)
            allCollectableBirds_.push_back({level->GetBirdId(static_cast<int>(i)), level->birds[i]});
    }
}

const CollectableBird* BirdDataMan::GetBirdById(const std::string& id) const {
    // The pointer returned aims into the list and is good only until Awake rebuilds it.
    for (auto& b : allCollectableBirds_)
        if (b.id == id) return &b;
    return nullptr;
}

BirdData* BirdDataMan::GetByType(const std::string& type) const {
    auto it = type2Data.find(type);
    if (it == type2Data.end()) {
        engine::Debug::LogError("No bird kind with id '" + type + "'");
        return nullptr;
    }
    return it->second;
}
