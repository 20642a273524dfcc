#pragma once

// The tap line lives with the other reward widgets.
#include "popups/level/reward_widgets.h"
