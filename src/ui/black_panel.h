#pragma once
#include "platform/core/behaviour.h"

// BlackPanel: the dimming panel behind menus.
class BlackPanel : public engine::Behaviour {};
