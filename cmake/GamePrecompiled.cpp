// Stands for the game's own precompiled header in a build compiled one batch a folder: cmake/compile-pch turns this
// compile into one of src/platform/core/Precompiled.h followed by src/game/composition/GamePrecompiled.h.
