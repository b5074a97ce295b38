#pragma once

#include <vector>

namespace Platform
{
class CRectTransform;
class CUiText;
} // namespace Platform

namespace OrvaneEngine
{

/// Sets or clears the static-scale flag of every text on an object and below it, with one list reused by both.
class CTextStaticScaleExtension final
{
public:
    static void EnableChildTextsStaticScale(Platform::CRectTransform& rectTransform);
    static void DisableChildTextsStaticScale(Platform::CRectTransform& rectTransform);

private:
    static void SetAll(Platform::CRectTransform& rectTransform, bool isStatic);
    static inline std::vector<Platform::CUiText*> Cache;
};

} // namespace OrvaneEngine
