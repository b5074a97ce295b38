// Stands for the precompiled header in the build: cmake/compile-pch turns this compile into one of
// src/platform/core/Precompiled.h.
