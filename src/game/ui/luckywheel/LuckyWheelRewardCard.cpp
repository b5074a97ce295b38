/*
 * Paints one wheel segment's prize on a card and books that prize when it is claimed. Repaint
 * stores the prize and switches on either the currency holder or the weapon holder; the painting
 * helpers, HasBonuses and ClaimReward then work from what it stored, so it has to run before a
 * claim. A static table ties bonus ids to currencies, perks and weapon stats, and painting and
 * claiming both look ids up in it, which keeps the card's picture and its booking in step. The
 * claim animation picks its target by which holder is active.
 */
#include "game/ui/luckywheel/LuckyWheelRewardCard.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/math/Math.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "data/features/perks/PerkId.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "data/weapons/EWeaponStatId.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

using namespace Platform;
using ServerData::EBonusValueId;
using ServerData::EPerkId;
using ServerData::EValueEntity;
using ServerData::EWeaponStatId;

REGISTER_COMPONENT(CLuckyWheelRewardCard);

namespace LuckyWheelCardDetail
{

/// What a bonus id stands for elsewhere: the currency it pays, the perk it feeds and the weapon stat whose icon it
/// borrows. Ids without a row stand for nothing.
struct SBonusRow
{
    // The lookup key. FindRow stops at the first match, so a second row with the same id would
    // never be read.
    EBonusValueId Bonus;
    EValueEntity Entity;
    EPerkId Perk;
    // Besides the icon, this stat supplies the name in a percent bonus's text, as
    // GetBonusDescription builds it.
    EWeaponStatId Stat;
};

// An ammo row whose stat is None has no stat icon to borrow, so its picture has to come from the
// card's custom icons.
constexpr SBonusRow BonusTable[] = {
    {EBonusValueId::MagazineSize, EValueEntity::None, EPerkId::MagazineSize, EWeaponStatId::Magazine},
    {EBonusValueId::WeaponDamage, EValueEntity::None, EPerkId::None, EWeaponStatId::Damage},
    {EBonusValueId::ReloadSpeed, EValueEntity::None, EPerkId::ReloadSpeed, EWeaponStatId::Reload},
    {EBonusValueId::BonusCash, EValueEntity::SoftCurrency, EPerkId::None, EWeaponStatId::None},
    {EBonusValueId::WeaponForce, EValueEntity::None, EPerkId::ForceAmmo, EWeaponStatId::None},
    {EBonusValueId::Energy, EValueEntity::Energy, EPerkId::None, EWeaponStatId::None},
    {EBonusValueId::Gold, EValueEntity::HardCurrency, EPerkId::None, EWeaponStatId::None},
    {EBonusValueId::ExplosiveAmmo, EValueEntity::None, EPerkId::ExplosiveAmmo, EWeaponStatId::Damage},
    {EBonusValueId::ThermalVision, EValueEntity::None, EPerkId::ThermalVision, EWeaponStatId::Range},
    {EBonusValueId::Silencer, EValueEntity::None, EPerkId::Silencer, EWeaponStatId::Velocity},
    {EBonusValueId::ParalyzingAmmo, EValueEntity::None, EPerkId::ParalyzingAmmo, EWeaponStatId::Damage},
    {EBonusValueId::BleedingAmmo, EValueEntity::None, EPerkId::BleedingAmmo, EWeaponStatId::None},
    {EBonusValueId::PiercingAmmo, EValueEntity::None, EPerkId::PiercingAmmo, EWeaponStatId::None},
    {EBonusValueId::FireAmmo, EValueEntity::None, EPerkId::FireAmmo, EWeaponStatId::None},
};

// Returns a pointer into the static table, valid for the whole run, or null for an id without a
// row. The three Convert functions turn that null into None.
const SBonusRow* FindRow(EBonusValueId id)
{
    const auto* row = std::find_if(std::begin(BonusTable), std::end(BonusTable), [id](const SBonusRow& r) { return r.Bonus == id; });
    return row == std::end(BonusTable) ? nullptr : row;
}

/// The perk bonuses that a single card names by their own title.
const char* SingleBonusTitleKey(EBonusValueId id)
{
    switch (id)
    {
    case EBonusValueId::WeaponForce:
        return "LuckyWheel.ForceAmmo";
    case EBonusValueId::ExplosiveAmmo:
        return "LuckyWheel.ExplosiveAmmo";
    case EBonusValueId::ThermalVision:
        return "LuckyWheel.ThermalVision";
    case EBonusValueId::Silencer:
        return "LuckyWheel.Silencer";
    case EBonusValueId::ParalyzingAmmo:
        return "LuckyWheel.ParalyzingAmmo";
    case EBonusValueId::BleedingAmmo:
        return "LuckyWheel.BleedingAmmo";
    case EBonusValueId::PiercingAmmo:
        return "LuckyWheel.PiercingAmmo";
    default:
        // Null sends GetBonusDescription on to the count or percent text, as for MagazineSize.
        return nullptr;
    }
}

// A missing translation shows its key on the card, not a blank.
std::string TextOrKey(const OrvaneEngine::ITranslation& translation, const std::string& key)
{
    return translation.GetText(key).value_or(key);
}

// The fallback is the bare key, so the argument is lost when no translation is found.
std::string TextOrKey(const OrvaneEngine::ITranslation& translation, const std::string& key, const std::string& argument)
{
    const std::string args[] = {argument};
    return translation.GetText(key, args).value_or(key);
}

/// Halves go away from zero, as the percentages on the cards are rounded.
int RoundHalfAway(float value)
{
    // For example, 12.5 becomes 13 and -12.5 becomes -13.
    return CheckedCast<int>(std::round(value));
}

/// Halves go to the even neighbour, as the durations are rounded to whole seconds.
int RoundHalfEven(float value)
{
    const double scaled = value;
    const double floor = std::floor(scaled);
    const double fraction = scaled - floor;
    double rounded = fraction > 0.5 ? floor + 1 : floor;
    if (fraction == 0.5)
    {
        // An even floor is kept and an odd one goes up: 90.5 becomes 90, 91.5 becomes 92. The
        // exact comparison with 0.5 holds because widening a float to double loses nothing.
        rounded = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
    }
    return CheckedCast<int>(rounded);
}

} // namespace LuckyWheelCardDetail

using namespace LuckyWheelCardDetail;

// LayoutFor compares this with the size of the prize, and that is what lets PaintWeaponBonuses
// index Icons and IconBg without a check. Three icons, backgrounds and tabs with only two tab
// texts give 2, so a prize of three bonuses would get no layout.
std::size_t SLuckyWheelWeaponBonusLayout::Capacity() const
{
    return std::min({IconBg.size(), Icons.size(), PerkExtendTimeTabs.size(), PerkExtendTimeTexts.size()});
}

void CLuckyWheelRewardCard::Inject(const CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation,
                                   OrvaneEngine::IEventBus& eventBus, CUser& user, IRemoteConfig& remoteConfig,
                                   IUnlockConditionManager& unlockConditionManager)
{
    // Needed before the first Repaint: painting already reads the translation, the remote config
    // and, for perk tabs, the user.
    _resourceConfigs = &resourceConfigs;
    _translation = &translation;
    _eventBus = &eventBus;
    _user = &user;
    _remoteConfig = &remoteConfig;
    _unlockConditionManager = &unlockConditionManager;
}

void CLuckyWheelRewardCard::Repaint(const ServerData::CLuckyWheelPrize& rewards, int index)
{
    // A card can be painted again with another prize, so the pulse and the glow of the previous
    // one are ended first.
    PulseCard(false);
    // Stored before any painting, because the helpers take the prize and the index from these
    // fields.
    _rewards = rewards;
    _index = index;
    SetActiveGlow(false);
    _currencyHolder->SetActive(false);
    // PaintWeaponBonuses switches one layout on and none off. Without this, a card going from
    // three bonuses to one would show both layouts.
    HideLayouts();
    // Must precede the front() call below, which needs at least one bonus. The card ends up with
    // both holders hidden.
    if (_rewards.empty())
    {
        LogError("The lucky wheel's card {} has no prize to show", index);
        _weaponBonusHolder->SetActive(false);
        return;
    }
    // The first bonus alone decides which kind of card this is.
    if (IsCurrencyBonus(_rewards.front()->Id()))
    {
        PaintCurrency();
    }
    else
    {
        PaintWeaponBonuses();
    }
}

void CLuckyWheelRewardCard::HideLayouts()
{
    for (const auto* layout : {&_weaponOneLayout, &_weaponTwoLayout, &_weaponThreeLayout})
    {
        layout->Holder->SetActive(false);
    }
}

void CLuckyWheelRewardCard::PaintCurrency()
{
    _currencyHolder->SetActive(true);
    _weaponBonusHolder->SetActive(false);
    _currencyBonusText->SetValue(
        GetBonusDescription(_rewards, *_translation, _remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelRewardsPercent).IntValue));
    _currencyVisual->Set(ConvertBonusToEntity(_rewards.front()->Id()), false);
}

void CLuckyWheelRewardCard::PaintWeaponBonuses()
{
    _weaponBonusHolder->SetActive(true);
    // Written before the layout is looked up, so the title still shows when no layout fits and the
    // icons are left out.
    _weaponBonusText->SetValue(
        GetBonusDescription(_rewards, *_translation, _remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelRewardsPercent).IntValue));
    const auto* layout = LayoutFor(_rewards.size());
    if (!layout)
    {
        LogError("The lucky wheel's card {} has no layout for {} bonuses", _index, _rewards.size());
        return;
    }
    layout->Holder->SetActive(true);
    for (std::size_t i = 0; i < _rewards.size(); ++i)
    {
        const EBonusValueId id = _rewards[i]->Id();
        layout->Icons[i]->SetSprite(GetBonusIcon(id));
        layout->IconBg[i]->SceneObject().SetActive(IsWeaponDamageBonus(id));
    }
    PaintPerkTabs(*layout);
}

void CLuckyWheelRewardCard::PaintPerkTabs(const SLuckyWheelWeaponBonusLayout& layout)
{
    // Runs over the layout's tabs and not over the bonuses, so a tab beyond the end of the prize
    // is switched off as well.
    for (std::size_t i = 0; i < layout.PerkExtendTimeTabs.size(); ++i)
    {
        // The bounds test stands first because it guards both reads of _rewards[i]. ReloadSpeed
        // and MagazineSize get no tab: they boost a running perk and do not lengthen it.
        const bool extends =
            i < _rewards.size() && IsPerkBonusForExtend(_rewards[i]->Id()) && WasPerkActive(ConvertBonusToPerk(_rewards[i]->Id()));
        layout.PerkExtendTimeTabs[i]->SceneObject().SetActive(extends);
        if (extends && i < layout.PerkExtendTimeTexts.size())
        {
            layout.PerkExtendTimeTexts[i]->SetValue(PerkExtensionText(ConvertBonusToPerk(_rewards[i]->Id())));
        }
    }
}

const SLuckyWheelWeaponBonusLayout* CLuckyWheelRewardCard::LayoutFor(std::size_t count) const
{
    const SLuckyWheelWeaponBonusLayout* layouts[] = {&_weaponOneLayout, &_weaponTwoLayout, &_weaponThreeLayout};
    // The order of these tests matters: zero is ruled out before count - 1 could wrap around, and
    // the upper bound before the array is indexed. Two bonuses pick layouts[1], provided it has
    // room for two; four give null.
    if (count == 0 || count > std::size(layouts) || layouts[count - 1]->Capacity() < count)
    {
        return nullptr;
    }
    return layouts[count - 1];
}

// The tab's words for a perk; 5 minutes read "+ 5min".
std::string CLuckyWheelRewardCard::PerkExtensionText(EPerkId perk) const
{
    // The same minutes that the claim adds to the running perk.
    return "+ " + FormatDuration(_user->Perks().LuckyWheelExtendMinutes(perk));
}

bool CLuckyWheelRewardCard::WasPerkActive(EPerkId perk) const
{
    // Bonuses without a perk, such as WeaponDamage, stop at the first test and never reach the
    // user's perks. The second asks about the time before the mission started, and tabs and claims
    // both use that answer.
    return perk != EPerkId::None && _user->Perks().WasActiveBeforeMissionStart(perk);
}

void CLuckyWheelRewardCard::SetActiveGlow(bool active)
{
    _selectedGlow->SetActive(active);
}

void CLuckyWheelRewardCard::PulseCard(bool enabled)
{
    // The tweener is optional; a card authored without one simply does not pulse.
    if (!_tweener)
    {
        return;
    }
    if (enabled)
    {
        _tweener->Enable();
    }
    else
    {
        _tweener->Disable();
    }
}

void CLuckyWheelRewardCard::PlayRewardParticle()
{
    if (_rewardParticle)
    {
        // Switched on before playing, so the emitter's object can be authored hidden.
        _rewardParticle->Object().SetActive(true);
        _rewardParticle->Play();
    }
}

bool CLuckyWheelRewardCard::HasBonuses(const ServerData::CLuckyWheelPrize& rewards) const
{
    // Prizes of different length are unequal, and a null entry matches nothing, not even another
    // null. Amounts are not compared: two Gold bonuses with counts of 50 and 100 count as the
    // same.
    return std::equal(_rewards.begin(), _rewards.end(), rewards.begin(), rewards.end(),
                      [](const auto& a, const auto& b) { return a && b && a->Id() == b->Id(); });
}

void CLuckyWheelRewardCard::ClaimReward(bool isPremiumLuckyWheelReward)
{
    PulseCard(false);
    // Asked once for the whole prize. While perks are locked, the two perk branches are closed and
    // those bonuses go on to the rules below.
    const bool perksUnlocked = _unlockConditionManager->IsUnlocked(EUnlockConditionId::PerkUnlock);
    for (const auto& bonus : _rewards)
    {
        const EBonusValueId id = bonus->Id();
        const EPerkId perk = ConvertBonusToPerk(id);
        // A Silencer bonus lengthens the Silencer perk if that was active before the mission;
        // otherwise it falls through to the last signal. The continue in each branch keeps a bonus
        // from being booked twice.
        if (perksUnlocked && IsPerkBonusForExtend(id) && WasPerkActive(perk))
        {
            _user->Perks().LuckyWheelExtendPerkDuration(perk);
            continue;
        }
        // No id satisfies both perk predicates, so the order of these two branches does not affect
        // the result.
        if (perksUnlocked && IsPerkBonusForBonus(id) && WasPerkActive(perk))
        {
            _user->Perks().LuckyWheelBonusPerk(perk);
            continue;
        }
        const auto* count = dynamic_cast<const ServerData::ICountBonusValue*>(bonus.get());
        // Only a lone bonus is granted as currency at once: a single Gold bonus with a count of 50
        // gives 50 HardCurrency. A count bonus that shares its prize with others is sent on as a
        // bonus value instead.
        if (_rewards.size() == 1 && count && ConvertBonusToEntity(id) != EValueEntity::None)
        {
            auto entity = ServerData::CConsumableValueEntity::CreateNew(ConvertBonusToEntity(id), count->Count());
            // The premium flag changes nothing but this source, which tells the signal's receivers
            // which kind of wheel paid.
            const auto source = isPremiumLuckyWheelReward ? EEntityModificationSource::PremiumLuckyWheelBonus
                                                          : EEntityModificationSource::FreeLuckyWheelBonus;
            _eventBus->Send(CEntitiesGainedSignal(source, "LuckyWheel", CRewardWithVisualSource{entity, _currencyHolder}, entity));
            continue;
        }
        _eventBus->Send(CAddBonusValueSignal(bonus));
    }
    ScaleShownHolder();
}

void CLuckyWheelRewardCard::KeepLabelsLevel(Platform::quat level)
{
    // 1 for a card straight up or down the wheel, 0 for one on its side, where its level words lie along the radius
    // and must stay near the hub to clear the icon.
    const float upright = std::abs((glm::inverse(level) * Object().Transform().Rotation() * vec3(0, 1, 0)).y);
    // Works from the remembered height and not the current one, so repeated calls do not push the
    // text further out. A card turned 60 degrees from level has an upright of 0.5, so a base of
    // 100 becomes 120; straight up or straight down it becomes 140.
    auto shift = [upright](OrvaneEngine::CUiComponentText& text, std::optional<float>& baseY)
    {
        if (auto* rect = text.Object().GetComponent<CRectTransform>())
        {
            const vec2 position = rect->AnchoredPosition();
            // Taken on the first call only, so nothing may have moved the text before then.
            if (!baseY)
            {
                baseY = position.y;
            }
            rect->SetAnchoredPosition({position.x, *baseY + UprightLabelShift * upright});
        }
    };
    if (_currencyBonusText)
    {
        shift(*_currencyBonusText, _currencyTextBaseY);
    }
    if (_weaponBonusText)
    {
        shift(*_weaponBonusText, _weaponTextBaseY);
    }
    for (const auto& text : {_currencyBonusText, _weaponBonusText})
    {
        if (text)
        {
            text->Object().Transform().SetRotation(level);
        }
    }
    // Tabs of hidden layouts are turned too, so a layout that a later Repaint switches on already
    // stands level.
    for (const SLuckyWheelWeaponBonusLayout* layout : {&_weaponOneLayout, &_weaponTwoLayout, &_weaponThreeLayout})
    {
        for (const auto& tab : layout->PerkExtendTimeTabs)
        {
            if (tab)
            {
                tab->Object().Transform().SetRotation(level);
            }
        }
    }
}

void CLuckyWheelRewardCard::ScaleShownHolder()
{
    auto& transform = ShownHolder().Transform();
    // Ending the old tween and resetting the scale makes a repeated claim start from 1. Otherwise
    // it would start from a half-grown size and swing back to that.
    _claimScale.Kill();
    transform.SetLocalScale(vec3(1));
    // Four yoyo legs of 0.16 seconds go up, down, up and down, ending at scale 1 after 0.64
    // seconds. An odd number of legs would leave the card enlarged.
    _claimScale = TweenScale(transform, 1.32f, 0.16f).SetEase(EEase::InOutSine).SetLoops(4, ELoopType::Yoyo);
}

CObject& CLuckyWheelRewardCard::ShownHolder() const
{
    // Relies on Repaint having left at most one holder active; when the currency holder is off,
    // the weapon holder is the answer.
    return _currencyHolder->ActiveSelf() ? *_currencyHolder : *_weaponBonusHolder;
}

bool CLuckyWheelRewardCard::IsCurrencyBonus(EBonusValueId id)
{
    // These are the ids whose table row names an entity. A new currency bonus needs both, since
    // PaintCurrency converts the id it finds.
    return id == EBonusValueId::BonusCash || id == EBonusValueId::Energy || id == EBonusValueId::Gold;
}

bool CLuckyWheelRewardCard::IsPerkBonusForExtend(EBonusValueId id)
{
    // The same seven ids have a title of their own in SingleBonusTitleKey, and each has a perk in
    // the table.
    switch (id)
    {
    case EBonusValueId::Silencer:
    case EBonusValueId::ThermalVision:
    case EBonusValueId::ParalyzingAmmo:
    case EBonusValueId::ExplosiveAmmo:
    case EBonusValueId::WeaponForce:
    case EBonusValueId::BleedingAmmo:
    case EBonusValueId::PiercingAmmo:
        return true;
    default:
        return false;
    }
}

bool CLuckyWheelRewardCard::IsPerkBonusForBonus(EBonusValueId id)
{
    return id == EBonusValueId::ReloadSpeed || id == EBonusValueId::MagazineSize;
}

bool CLuckyWheelRewardCard::IsWeaponDamageBonus(EBonusValueId id)
{
    return id == EBonusValueId::WeaponDamage;
}

EValueEntity CLuckyWheelRewardCard::ConvertBonusToEntity(EBonusValueId id)
{
    const auto* row = FindRow(id);
    // None keeps ClaimReward from granting a count bonus as currency.
    return row ? row->Entity : EValueEntity::None;
}

EPerkId CLuckyWheelRewardCard::ConvertBonusToPerk(EBonusValueId id)
{
    const auto* row = FindRow(id);
    return row ? row->Perk : EPerkId::None;
}

EWeaponStatId CLuckyWheelRewardCard::ConvertBonusToWeaponStat(EBonusValueId id)
{
    const auto* row = FindRow(id);
    return row ? row->Stat : EWeaponStatId::None;
}

std::string CLuckyWheelRewardCard::FormatDuration(float minutes)
{
    // Rounded to whole seconds before splitting, so no part can read 60: 1.999 minutes become 120
    // seconds and "2min", not "1m 60s".
    const int s = RoundHalfEven(minutes * 60.0f);
    const int h = s / 3600;
    const int m = (s % 3600) / 60;
    const int r = s % 60;
    // Parts that are zero are left out: 3660 seconds read "1h 1m" and 3605 read "1h 5s".
    if (s >= 3600)
    {
        if (m > 0 && r > 0)
        {
            return Format("{0}h {1}m {2}s", h, m, r);
        }
        if (m > 0)
        {
            return Format("{0}h {1}m", h, m);
        }
        if (r > 0)
        {
            return Format("{0}h {1}s", h, r);
        }
        // Only whole hours get here, so 7200 seconds is the first value that takes the plural.
        return Format(s >= 7200 ? "{0}hours" : "{0}hour", h);
    }
    if (s < 60)
    {
        return Format("{0}sec", r);
    }
    // 300 seconds read "5min", 90 read "1m 30s"; the long unit is used only when it stands alone.
    return r == 0 ? Format("{0}min", m) : Format("{0}m {1}s", m, r);
}

std::string CLuckyWheelRewardCard::GetBonusDescription(const ServerData::CLuckyWheelPrize& rewards,
                                                       const OrvaneEngine::ITranslation& translation, int rewardsPercent)
{
    // Several bonuses share one general title; their icons tell them apart.
    if (rewards.size() > 1)
    {
        return TextOrKey(translation, "LuckyWheel.WeaponBoost");
    }
    if (rewards.empty() || !rewards.front())
    {
        return {};
    }
    const auto& bonus = *rewards.front();
    // Comes before the count and percent tests, so a perk bonus shows its name even if it also
    // carries a number.
    if (const char* key = SingleBonusTitleKey(bonus.Id()))
    {
        return TextOrKey(translation, key);
    }
    if (const auto* count = dynamic_cast<const ServerData::ICountBonusValue*>(&bonus))
    {
        return Format("+{0}", count->Count());
    }
    if (const auto* percent = dynamic_cast<const ServerData::IPercentBonusValue*>(&bonus))
    {
        // A stored fraction of 0.125 becomes 12.5 and is shown as 13.
        const int p = RoundHalfAway(percent->Percent() * 100.0f);
        if (bonus.Id() == EBonusValueId::BonusCash)
        {
            // Only the remote share of a cash bonus is paid out, so the card shows that share.
            const int paid = CheckedCast<int>(static_cast<float>(p) * (static_cast<float>(rewardsPercent) / 100.0f));
            // With p at 40 and rewardsPercent at 50, the argument is "20%".
            return TextOrKey(translation, "LuckyWheel.CashBonus", Format("{0}%", paid));
        }
        const EWeaponStatId stat = ConvertBonusToWeaponStat(bonus.Id());
        return Format("+{0}% {1}", p, TextOrKey(translation, CWeaponStatResourceConfig::NameKey(stat)));
    }
    return {};
}

std::shared_ptr<const CSprite> CLuckyWheelRewardCard::GetBonusIcon(EBonusValueId id) const
{
    // A custom icon wins over the stat's icon, and the first entry for an id wins over later ones.
    const auto custom =
        std::find_if(_customBonusIcons.begin(), _customBonusIcons.end(), [id](const auto& icon) { return icon._bonus == id; });
    if (custom != _customBonusIcons.end())
    {
        return LoadSpriteOrDefault(custom->_sprite);
    }
    return GetWeaponStatIcon(ConvertBonusToWeaponStat(id));
}

std::shared_ptr<const CSprite> CLuckyWheelRewardCard::GetWeaponStatIcon(EWeaponStatId id) const
{
    const auto* config = _resourceConfigs->GetWeaponStatConfig(id);
    if (!config)
    {
        LogWarning("The weapon stat {} has no icon for the lucky wheel's card", EnumName(id));
        // The caller gets a null sprite and has to cope with it; PaintWeaponBonuses passes it
        // straight to SetSprite.
        return nullptr;
    }
    return LoadSpriteOrDefault(config->Icon);
}

} // namespace Morvik
