#pragma once
// FlockDetailPanel: the card of the bird picked in the flock viewer — name, description, four
// facts, its ecosystem (when the kind shows one) and its icon. Closing it returns to the flock.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class BirdData;
class PlayerLSFlock;
class SimpleLerper;
namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class FlockDetailPanel : public engine::Behaviour {
public:
    engine::Ref<SimpleLerper> panelScaleLerper;
    engine::Ref<engine::Text> birdName;
    engine::Ref<engine::Text> birdDescription;
    engine::Ref<engine::Text> birdStats;
    engine::Ref<engine::Text> birdEcosystem;
    engine::Ref<engine::Image> birdEcosystemIcon;
    engine::Ref<engine::Image> birdIcon;
    engine::Ref<engine::CanvasGroup> cgroup;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<PlayerLSFlock> flockView;
    BirdData* currentData = nullptr;

    void Show();
    void Hide();
    void SetData(BirdData* data);
    void CloseButtonClicked();

    // The four facts: each label, two blanks, the value in bold, two line breaks.
    static std::string StatText(const BirdData& data);

    void Start() override;
};
