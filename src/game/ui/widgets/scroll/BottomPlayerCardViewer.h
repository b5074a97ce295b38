#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/IPooledViewDataItem.h"
#include "game/ui/widgets/MonoPanel.h"

namespace Platform
{
class CRectTransform;
class CScrollRect;
} // namespace Platform

namespace OrvaneEngine
{
class CPooledViewItemProvider;
class IExtendedPooledViewObject;
} // namespace OrvaneEngine

namespace Morvik
{

/// A sticky copy of the player's own row at the bottom of a ranked pooled list, shown only while the real row lies
/// further down than the visible part of the list.
class CBottomPlayerCardViewer final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Initialize() override;
    /// Fills the sticky card with the player's row and decides at once whether it shows.
    void Setup(const OrvaneEngine::TPooledViewDataItem& data);
    /// Forgets the player's row (a table without the player) and hides the card.
    void Clear();
    /// While locked, scrolling leaves the card as it is (an animation moves the player's row meanwhile).
    void SetLock(bool isLocked) { _isLocked = isLocked; }
    bool IsLocked() const { return _isLocked; }
    /// A hidden card lets touches through to the list below it.
    void SetVisible(bool visible) override;
    /// Shows the card when the player's row is out of sight below the list's visible rows.
    void Refresh();
    /// The row card the sticky copy shows the player's row in.
    Platform::CComponent& CardPanel() const { return *_cardPanel; }

private:
    void OnScrolled(Platform::vec2 position);
    OrvaneEngine::IExtendedPooledViewObject& Card() const;

    Platform::CRef<Platform::CRectTransform> _parentContent;
    Platform::CRef<Platform::CComponent> _cardPanel;
    Platform::CRef<OrvaneEngine::CPooledViewItemProvider> _itemsProvider;
    Platform::CRef<Platform::CScrollRect> _scrollRect;
    bool _isDataSet = false;
    bool _isLocked = false;
    bool _subscribed = false;

    AUTHORED_FIELDS_EXTEND(CBottomPlayerCardViewer, CMonoPanel, _parentContent, _cardPanel, _itemsProvider, _scrollRect)
};

} // namespace Morvik
