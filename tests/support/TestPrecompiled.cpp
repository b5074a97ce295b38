// Stands for the tests' precompiled header in the build: cmake/compile-pch turns this compile into one of the game's
// precompiled header followed by TestPrecompiled.h.
