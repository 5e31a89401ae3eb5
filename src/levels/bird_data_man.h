#pragma once
// BirdDataMan: the bird kinds by id and every collectable bird of every level, built at start-up.
#include <map>
#include <string>
#include <vector>

#include "levels/bird_data.h"
#include "platform/core/behaviour.h"

class BirdDataMan : public engine::Behaviour {
public:
    std::vector<BirdData*> datas;

    void Awake() override;
    const CollectableBird* GetBirdById(const std::string& collectableBirdId) const;
    // Unknown ids are logged and give nullptr.
    BirdData* GetByType(const std::string& type) const;
    const std::vector<CollectableBird>& allCollectableBirds() const { return allCollectableBirds_; }

private:
    std::map<std::string, BirdData*> type2Data;
    std::vector<CollectableBird> allCollectableBirds_;
};
