#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Ref.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"

namespace Morvik
{

/// The base scene's registry of named controls. Entries are added or replaced and never removed; an entry whose
/// control was destroyed reads as unregistered.
class CTutorialRectsProvider final : public ITutorialRectsProvider
{
public:
    void AddRect(ETutorialRect id, Platform::CRectTransform* rect) override;
    Platform::CRectTransform* GetRect(ETutorialRect id) const override;
    Platform::CTask<Platform::CRef<Platform::CRectTransform>> GetRectAsync(ETutorialRect id) override;
    ETutorialRect GetRectIdOrNone(const Platform::CRectTransform& rect) const override;

private:
    Platform::COrderedMap<ETutorialRect, Platform::CRef<Platform::CRectTransform>> _staticRects;
};

} // namespace Morvik
