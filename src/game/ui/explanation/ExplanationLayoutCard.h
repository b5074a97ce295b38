#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"
#include "game/ui/widgets/MonoPanel.h"

namespace Platform
{
class CRectTransform;
}

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Morvik
{

/// Marks a hint card's template; the card's look is all in the template.
class CExplanationHintCard final : public Platform::CComponent
{
};

/// Which side of its row a hint card stands on.
enum class EExplanationLayoutCardSideType : int
{
    None = 0,
    Left = 1,
    Right = 2,
};
ENUM_NAMES(EExplanationLayoutCardSideType, None, Left, Right)

/// One row of the explanation menu: a hint card on the left or the right, and the arrow that leads to it from the row
/// above, bent and stretched as the hint's data asks.
class CExplanationLayoutCard final : public CMonoPanel
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator) { _instantiator = &instantiator; }

    void SetActive(bool active);
    void SetSideType(EExplanationLayoutCardSideType side) { _sideType = side; }
    /// The card to show from now on; a card this row made earlier goes.
    void SetHintCard(const CExplanationHintCard& hintCard);
    void Repaint(bool canShowArrow, Platform::vec2 arrowOffset, float arrowRotation, float arrowScaleXOverride);
    void RepaintArrow(bool canShowArrow, Platform::vec2 arrowOffset, float arrowRotation, float arrowScaleXOverride);
    void RepaintCard();
    /// The arrow's width scale: the override, or the default when the override is 0.
    static Platform::vec3 ResolveArrowScale(Platform::vec3 defaultScale, float xOverride);

    EExplanationLayoutCardSideType SideType() const { return _sideType; }
    CExplanationHintCard* HintCardInstance() const { return _hintCardInstance.Get(); }
    Platform::CObject& LeftArrow() const;
    Platform::CObject& RightArrow() const;

private:
    void CacheArrowDefaults();
    static void ApplyArrow(Platform::CObject& arrow, Platform::vec2 position, float rotation, Platform::vec3 scale);

    Platform::CRef<Platform::CRectTransform> _leftCardHolder;
    Platform::CRef<Platform::CRectTransform> _rightCardHolder;
    Platform::CRef<Platform::CObject> _leftArrow;
    Platform::CRef<Platform::CObject> _rightArrow;

    EExplanationLayoutCardSideType _sideType = EExplanationLayoutCardSideType::None;
    Platform::CRef<const CExplanationHintCard> _hintCard;
    Platform::CRef<CExplanationHintCard> _hintCardInstance;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;

    bool _arrowDefaultsCached = false;
    Platform::vec2 _leftArrowDefaultPosition{0};
    Platform::vec2 _rightArrowDefaultPosition{0};
    float _leftArrowDefaultRotation = 0;
    float _rightArrowDefaultRotation = 0;
    Platform::vec3 _leftArrowDefaultScale{1};
    Platform::vec3 _rightArrowDefaultScale{1};

    AUTHORED_FIELDS_EXTEND(CExplanationLayoutCard, CMonoPanel, _leftCardHolder, _rightCardHolder, _leftArrow, _rightArrow)
};

} // namespace Morvik
