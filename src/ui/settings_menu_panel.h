#pragma once
#include "platform/core/behaviour.h"

// SettingsMenuPanel: music, effects and haptics settings.
class SettingsMenuPanel : public engine::Behaviour {};
