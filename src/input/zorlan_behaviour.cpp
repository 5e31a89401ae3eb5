/*
 * Looks up the scene's subscription bridge by type and keeps no pointer to it.
 */
#include "input/zorlan_behaviour.h"

#include "input/zorlan_bridge.h"
#include "platform/core/world.h"

void ZorlanBehaviour::Awake() { FindZorlanBridge(); }

ZorlanBridge* ZorlanBehaviour::FindZorlanBridge() { return engine::FindObjectOfType<ZorlanBridge>(); }
