/*
 * Paints one place in the explanation layout: a copy of a hint card on the side the layout names,
 * and an arrow leading to it. SetHintCard only stores the source and removes the earlier copy; the
 * new copy appears with the next Repaint. Arrows are placed from the pose they were authored with,
 * which is cached on the first repaint.
 */
#include "game/ui/explanation/ExplanationLayoutCard.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CExplanationHintCard);
REGISTER_COMPONENT(CExplanationLayoutCard);

CObject& CExplanationLayoutCard::LeftArrow() const
{
    return *_leftArrow;
}

CObject& CExplanationLayoutCard::RightArrow() const
{
    return *_rightArrow;
}

void CExplanationLayoutCard::SetActive(bool active)
{
    Object().SetActive(active);
}

void CExplanationLayoutCard::SetHintCard(const CExplanationHintCard& hintCard)
{
    // Only the copy made by RepaintCard is destroyed, never the source card, which is merely
    // referenced and must still exist at the next Repaint.
    if (auto* made = _hintCardInstance.Get())
    {
        made->Object().Destroy();
    }
    _hintCardInstance = nullptr;
    _hintCard = CRef<const CExplanationHintCard>(&hintCard);
}

void CExplanationLayoutCard::Repaint(bool canShowArrow, vec2 arrowOffset, float arrowRotation, float arrowScaleXOverride)
{
    RepaintArrow(canShowArrow, arrowOffset, arrowRotation, arrowScaleXOverride);
    RepaintCard();
}

void CExplanationLayoutCard::CacheArrowDefaults()
{
    // Read once, before ApplyArrow first moves an arrow. Reading again later would add offsets up:
    // a default x of 10 with an offset of 5 must give 15 on each repaint, not 20 on the second.
    if (_arrowDefaultsCached)
    {
        return;
    }
    _arrowDefaultsCached = true;
    auto& left = _leftArrow->RequireComponent<CRectTransform>();
    auto& right = _rightArrow->RequireComponent<CRectTransform>();
    _leftArrowDefaultPosition = left.AnchoredPosition();
    _rightArrowDefaultPosition = right.AnchoredPosition();
    _leftArrowDefaultRotation = _leftArrow->Transform().LocalEulerAngles().z;
    _rightArrowDefaultRotation = _rightArrow->Transform().LocalEulerAngles().z;
    _leftArrowDefaultScale = _leftArrow->Transform().LocalScale();
    _rightArrowDefaultScale = _rightArrow->Transform().LocalScale();
}

vec3 CExplanationLayoutCard::ResolveArrowScale(vec3 defaultScale, float xOverride)
{
    // Zero means no override. Another value replaces x instead of multiplying it, so -1 mirrors an
    // arrow of scale 1 and leaves y and z alone.
    return {xOverride != 0 ? xOverride : defaultScale.x, defaultScale.y, defaultScale.z};
}

void CExplanationLayoutCard::ApplyArrow(CObject& arrow, vec2 position, float rotation, vec3 scale)
{
    arrow.RequireComponent<CRectTransform>().SetAnchoredPosition(position);
    arrow.Transform().SetLocalEulerAngles(vec3(0, 0, rotation));
    arrow.Transform().SetLocalScale(scale);
    arrow.SetActive(true);
}

void CExplanationLayoutCard::RepaintArrow(bool canShowArrow, vec2 arrowOffset, float arrowRotation, float arrowScaleXOverride)
{
    CacheArrowDefaults();
    // Both are hidden first, so at most the one for this side is on afterwards.
    _leftArrow->SetActive(false);
    _rightArrow->SetActive(false);
    if (!canShowArrow)
    {
        return;
    }
    // The arrow leads down into the card: the right arrow to a card on the right.
    if (_sideType == EExplanationLayoutCardSideType::Right)
    {
        ApplyArrow(*_rightArrow, _rightArrowDefaultPosition + arrowOffset, _rightArrowDefaultRotation + arrowRotation,
                   ResolveArrowScale(_rightArrowDefaultScale, arrowScaleXOverride));
    }
    else if (_sideType == EExplanationLayoutCardSideType::Left)
    {
        ApplyArrow(*_leftArrow, _leftArrowDefaultPosition + arrowOffset, _leftArrowDefaultRotation + arrowRotation,
                   ResolveArrowScale(_leftArrowDefaultScale, arrowScaleXOverride));
    }
}

void CExplanationLayoutCard::RepaintCard()
{
    // Without a hint card the arrow is still painted and the holder gets nothing.
    if (!_hintCard)
    {
        return;
    }
    // Any side other than Left uses the right holder.
    CRectTransform& holder = _sideType == EExplanationLayoutCardSideType::Left ? *_leftCardHolder : *_rightCardHolder;
    auto& card = _instantiator->Instantiate(*_hintCard, &holder.Object());
    // Switched on explicitly, as the source may be an inactive template.
    card.Object().SetActive(true);
    _hintCardInstance = CRef<CExplanationHintCard>(&card);
}

} // namespace Morvik
