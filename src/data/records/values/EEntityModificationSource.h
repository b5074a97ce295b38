#pragma once

// The wire records use the same enumeration as the player model.
#include "data/values/EEntityModificationSource.h"
