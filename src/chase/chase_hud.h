#pragma once
// ChaseHUD: what the player reads during a chase, kept small at the screen's top: the birds recruited
// of the level's total (the counter jumps when one joins), the way along the course, a stun cue
// while the bird is stunned (a red tint and a bar that runs down with the stun time, a camera
// shake when it starts) and a banner on every trick. It only reads the chase; nothing in the chase
// reads it.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class ChasedBird;

class ChaseHUD : public engine::Behaviour {
public:
    engine::Ref<engine::Text> birdCount;         // "2 / 5"
    engine::Ref<engine::RectTransform> counter;  // grows for a moment when a bird joins
    engine::Ref<engine::Text> joinedPop;         // "+1", rising and fading
    engine::Ref<engine::Image> progressFill;     // filled image: the share of the course flown
    engine::Ref<engine::CanvasGroup> stunGroup;  // the stun cue: tint, label and bar
    engine::Ref<engine::Image> stunBar;          // filled image: the stun time left
    engine::Ref<engine::CanvasGroup> trickGroup;
    engine::Ref<engine::Text> trickBanner;

    static constexpr float kStunTintAlpha = 1;
    static constexpr float kPopSeconds = 0.6f;
    static constexpr float kBannerSeconds = 1.1f;

    // Shown now (for tests and people reading a dump).
    int shownBirds() const { return shownBirds_; }
    int shownTotal() const { return shownTotal_; }
    bool stunShowing() const;
    const std::string& banner() const;

    void Start() override;
    void Update() override;

private:
    void Subscribe();
    void ShowBanner(const std::string& text);
    void Counter(float dt);
    void Stun();
    void Pops(float dt);

    int shownBirds_ = -1;
    int shownTotal_ = 0;
    float stunLength_ = 0;  // the stun time when this stun began
    float lastStun_ = 0;
    float popTimer_ = 0;
    float bannerTimer_ = 0;
    bool wasTricking_ = false;
    bool subscribed_ = false;
};
