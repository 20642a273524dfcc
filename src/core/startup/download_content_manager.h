#pragma once

#include "core/startup/extended_resources.h"
