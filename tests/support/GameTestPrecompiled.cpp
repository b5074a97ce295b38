// Stands for the game tests' precompiled header in a build compiled one batch a folder: cmake/compile-pch turns
// this compile into one of the tests' precompiled header followed by GameTestPrecompiled.h.
