#pragma once
// IZorlanInteractionListener: a component that hears gestures through ZorlanInteractionDelegator.
// Implement it on a scene component; the delegator finds it when the scene loads.
struct ReachData;
struct SwipeData;

class IZorlanInteractionListener {
public:
    virtual ~IZorlanInteractionListener() = default;
    virtual void OnReach(const ReachData& reachData) = 0;
    virtual void OnSwipe(const SwipeData& swipeData) = 0;
};
