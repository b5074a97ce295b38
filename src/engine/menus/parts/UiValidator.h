#pragma once

#include "platform/scene/Component.h"

namespace OrvaneEngine
{

/// Marks a piece of UI for the content checks, which tell menu UI from other UI. No behaviour at run time.
class CUiValidator : public Platform::CComponent
{
protected:
    CUiValidator() = default;
};

/// The UI below is a menu's.
class CMenuValidator final : public CUiValidator
{
};

/// The UI below belongs to no menu.
class CNonMenuUiValidator final : public CUiValidator
{
};

/// The content checks leave out this object's touch-target check.
class CSkipRayCastTargetValidation final : public Platform::CComponent
{
};

} // namespace OrvaneEngine
