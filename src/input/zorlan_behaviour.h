#pragma once
// ZorlanBehaviour: the base of components that listen to the subscription bridge. Its creation step
// looks for the scene's ZorlanBridge; a derived class calls it first, then finds the bridge itself and
// subscribes to what it needs.
#include <string_view>

#include "platform/core/behaviour.h"

class ZorlanBridge;

class ZorlanBehaviour : public engine::Behaviour {
public:
    // The name of the bridge's template.
    static constexpr std::string_view zorlanBridgeResource = "ZorlanBridge";

protected:
    void Awake() override;
    // The scene's live bridge, or null.
    static ZorlanBridge* FindZorlanBridge();
};
