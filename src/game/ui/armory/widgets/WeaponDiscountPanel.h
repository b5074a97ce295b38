#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "game/ui/widgets/MonoPanel.h"

#include <memory>

namespace OrvaneEngine
{
class ITranslation;
}

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CResourceConfigs;
struct SModifiedWeaponPriceInfo;

/// Beside the armory's buy button while a rifle is on sale: the struck list price, the price to pay, and a sale
/// ribbon with the percentage off that pulses when it appears.
class CWeaponDiscountPanel final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation);
    void Initialize() override;

    void Setup(const SModifiedWeaponPriceInfo& info);
    /// "Sale -30%", or the biggest sale's title at half price.
    std::string SaleTitle() const;

private:
    Platform::CTask<> RepaintSaleTitle();
    Platform::CTask<> RepaintPrices();
    std::string PriceText(const ServerData::IValueEntity& price) const;
    void PulseRibbon();

    Platform::CRef<Platform::CHorizontalLayoutGroup> _layoutGroup;
    Platform::CRef<OrvaneEngine::CUiComponentText> _fullPriceText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _discountPriceText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _saleTitleText;
    Platform::CRef<OrvaneEngine::CUiTextBgResizer> _saleTitleBgResizer;
    Platform::CRef<Platform::CRectTransform> _ribbonTransform;

    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CTween _ribbonTween;
    bool _ribbonPulsing = false;
    std::shared_ptr<ServerData::IValueEntity> _discountPrice;
    std::shared_ptr<ServerData::IValueEntity> _fullPrice;
    int _discountValue = 0;
    float _discount = 0;

    AUTHORED_FIELDS_EXTEND(CWeaponDiscountPanel, CMonoPanel, _layoutGroup, _fullPriceText, _discountPriceText, _saleTitleText,
                           _saleTitleBgResizer, _ribbonTransform)
};

} // namespace Morvik
