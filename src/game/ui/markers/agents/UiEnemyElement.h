#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace Platform
{
class CObject;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

/// How a screen marker should show: in the open view, through the zoomed scope (marks near the crosshair give way),
/// or not at all (the kill camera, a dead actor).
enum class EUiEnemyVisibility : int
{
    None = 0,
    Visible = 1,
    ScopeVisible = 2,
    NotVisible = 3,
};

/// Where a marker's actor stands: on screen, or off screen past one edge.
enum class EUiAgentPosition : int
{
    Center = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
};

/// A part of a screen marker that grows in and shrinks away on its own instead of popping.
class CUiEnemyElement : public Platform::CComponent
{
public:
    /// Visibility units a second: a full show or hide takes a quarter of a second.
    static constexpr float ChangeCoef = 4.0f;

    virtual EUiEnemyVisibility Visibility() const = 0;
    /// Jumps to the expected visibility at once.
    virtual void Setup();
    virtual void OnLateUpdate(float deltaTime);

    /// Shows the current visibility as the part's scale.
    void SetVisibility();
    void ForceSetVisibility(float value);

    float ExpectedVisibility = 1;
    float CurrentVisibility = 1;
};

/// A marker's centre mark or one of its edge arrows: in the zoomed scope it gives way near the crosshair unless its
/// actor asked to stay marked.
class CUiAgentMark final : public CUiEnemyElement
{
public:
    using CUiEnemyElement::SetVisibility;

    EUiEnemyVisibility Visibility() const override { return _visibility; }
    void OnLateUpdate(float deltaTime) override;

    Platform::CObject& ParentObject() const { return *_parentObject; }
    Platform::CRectTransform& RectTransform() const;
    void SetVisibility(EUiEnemyVisibility visibility) { _visibility = visibility; }
    void SetMarkAlwaysVisible(bool alwaysVisible) { _alwaysVisible = alwaysVisible; }

private:
    Platform::CRef<Platform::CRectTransform> _rootTransform;
    Platform::CRef<Platform::CObject> _parentObject;
    float _distance = 150;
    EUiEnemyVisibility _visibility = EUiEnemyVisibility::Visible;
    bool _alwaysVisible = false;

    AUTHORED_FIELDS(CUiAgentMark, _rootTransform, _parentObject, _distance)
};

} // namespace Morvik
