/*
 * Fills the sale panel from a price info: percentage title, full and discounted price, and a
 * pulsing ribbon. Setup stores the values and starts three independent pieces of work that read
 * them; a language change repaints the title alone. The repaints are coroutines started without
 * waiting, since each needs a frame to pass between setting text and finishing the layout.
 */
#include "game/ui/armory/widgets/WeaponDiscountPanel.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "engine/math/Math.h"
#include "engine/translation/ITranslation.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/player/weapons/WeaponsModifierPriceManager.h"

#include <stdexcept>

namespace Morvik
{

REGISTER_COMPONENT(CWeaponDiscountPanel);

void CWeaponDiscountPanel::Inject(CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation)
{
    _resourceConfigs = &resourceConfigs;
    _translation = &translation;
}

void CWeaponDiscountPanel::Initialize()
{
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RepaintSaleTitle().Forget(); });
}

void CWeaponDiscountPanel::Setup(const SModifiedWeaponPriceInfo& info)
{
    // Rounds down, so the title never promises more than is given: 0.125 shows as 12. The exact
    // fraction is kept as well, for choosing the title.
    _discountValue = OrvaneEngine::CMath::FloorToInt(info.DiscountPercent * 100.0f);
    _discountPrice = info.DiscountPrice;
    _fullPrice = info.FullPrice;
    _discount = info.DiscountPercent;
    PulseRibbon();
    RepaintSaleTitle().Forget();
    RepaintPrices().Forget();
}

void CWeaponDiscountPanel::PulseRibbon()
{
    // Killing a running pulse calls its rest callback, which clears the flag and resets the scale,
    // so this has to precede the new start below.
    if (_ribbonPulsing)
    {
        _ribbonTween.Kill();
    }
    Platform::CTransform& ribbon = _ribbonTransform->Transform();
    ribbon.SetLocalScale(Platform::vec3(1));
    _ribbonPulsing = true;
    // Shared by completion and kill, so the ribbon returns to normal size however the pulse ends.
    // The transform is checked because it may be gone by then.
    const auto rest = [this]
    {
        _ribbonPulsing = false;
        if (_ribbonTransform)
        {
            _ribbonTransform->Transform().SetLocalScale(Platform::vec3(1));
        }
    };
    // There and back twice, once the panel has settled.
    _ribbonTween = Platform::TweenScale(ribbon, 1.26f, 0.18f)
                       .SetEase(Platform::EEase::InOutSine)
                       .SetDelay(0.4f)
                       .SetLoops(4, Platform::ELoopType::Yoyo)
                       .OnComplete(rest)
                       .OnKill(rest);
}

std::string CWeaponDiscountPanel::SaleTitle() const
{
    // Tests the fraction rather than the shown number: 0.505 also shows 50 but keeps the ordinary
    // title. A missing translation falls back to the key.
    const char* key = OrvaneEngine::CMath::Approx(_discount, 0.5f, 0.00001f) ? "Generic.MaxSale" : "Generic.Sale";
    return Platform::Format("{0} -{1}%", _translation->GetText(key).value_or(key), _discountValue);
}

Platform::CTask<> CWeaponDiscountPanel::RepaintSaleTitle()
{
    _saleTitleText->SetValue(SaleTitle());
    // The background is resized a frame after the new text is set.
    co_await Platform::NextFrame();
    _saleTitleBgResizer->Resize();
}

// Accepts only prices that carry a count and throws for others. A currency without a resource
// config gets an empty icon, leaving just the space and the number.
std::string CWeaponDiscountPanel::PriceText(const ServerData::IValueEntity& price) const
{
    const auto* counted = dynamic_cast<const ServerData::CConsumableValueEntity*>(&price);
    if (!counted)
    {
        throw std::invalid_argument("A rifle's sale price must be a counted currency");
    }
    const CValueEntityResourceConfig* config = _resourceConfigs->GetEntityConfig(price.Id());
    return Platform::Format("{0} {1}", config ? config->GetTextIcon() : std::string(), counted->Count());
}

Platform::CTask<> CWeaponDiscountPanel::RepaintPrices()
{
    if (!_fullPrice || !_discountPrice)
    {
        co_return;
    }
    // Both texts are built before any widget is touched, so a price that throws leaves the labels
    // and the layout as they were.
    const std::string full = PriceText(*_fullPrice);
    const std::string discounted = PriceText(*_discountPrice);
    _layoutGroup->SetEnabled(true);
    _fullPriceText->SetValue(full);
    _discountPriceText->SetValue(discounted);
    // The layout places the two prices once and then stays out of the way of the panel's animations.
    co_await Platform::NextFrame();
    _layoutGroup->SetEnabled(false);
}

} // namespace Morvik
