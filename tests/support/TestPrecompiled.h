// What the test programs' precompiled header adds to the game's: the test framework, which every test source
// includes. Only system headers, as in the game's.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
