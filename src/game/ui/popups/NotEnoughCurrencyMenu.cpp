/*
 * Helps a player who is short of soft currency: hard currency buys the missing amount, a rewarded
 * advert gives one mission's reward, and two more buttons lead to the shop or a mission. The
 * required price must be set before the menu opens, as the shortfall and its cost derive from it.
 * The shortfall is not stored but worked out from the player's holdings whenever it is needed.
 * Both gains are announced through Grant on the event bus.
 */
#include "game/ui/popups/NotEnoughCurrencyMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/math/Math.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/CampaignRewardsResultConfig.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/ETutorialType.h"
#include "data/values/economy/ExponentialInflationVariant.h"
#include "data/values/entities/CurrencyConversionsConfig.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/inflation/EconomyVariant.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/ui/goto/GoToShopSignal.h"
#include "game/ui/goto/GoToSignals.h"

#include <cmath>
#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using ServerData::CConsumableValueEntity;
using ServerData::EValueEntity;

REGISTER_COMPONENT(CNotEnoughCurrencyMenu);

namespace NotEnoughCurrencyDetail
{
// The store's icon in the shop button's label.
constexpr const char* ShopIconTag = "<sprite name=\"icons/tab_store\">";

// What a remote variant decides: whether the advert and buy buttons show, and which text explains
// them.
struct SVariantLook
{
    bool ShowAds;
    bool ShowBuy;
    const char* InfoKey;
};

SVariantLook LookOf(int variant)
{
    switch (variant)
    {
    case 1:
        return {true, true, "NotEnoughCurrency.InfoText"};
    case 2:
        return {true, false, "NotEnoughCurrency.InfoTextAdOnly"};
    case 3:
        return {false, true, "NotEnoughCurrency.InfoText"};
    // Any other number, 0 included, hides both buttons; the shop and mission buttons are not
    // governed by the variant.
    default:
        return {false, false, "NotEnoughCurrency.InfoText"};
    }
}
} // namespace NotEnoughCurrencyDetail

void CNotEnoughCurrencyMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                    OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                    OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                    CSoftCurrencyInflationHandler& inflation, CUser& user, CResourceConfigs& resourceConfigs,
                                    ITutorialManager& tutorialManager, IRemoteConfig& remoteConfig, OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _inflation = &inflation;
    _user = &user;
    _resourceConfigs = &resourceConfigs;
    _tutorialManager = &tutorialManager;
    _remoteConfig = &remoteConfig;
    _translation = &translation;
}

void CNotEnoughCurrencyMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _shopButton->SetAction([this] { SendPlayerToShop(); });
    _missionButton->SetAction([this] { SendPlayerToDefendMission(); });
    _buyButton->SetSuccessAction([this] { GivePlayerCurrency(); });
    // The advert is set as the button's price, so the reward hangs on the button's success action
    // just as a purchase does.
    _adsButton->SetPrice(ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement::NotEnoughCurrencyMenu,
                                                                          ServerData::CAdvertisementValueEntity::RewardedAdType));
    _adsButton->SetSuccessAction([this] { AddRewardedVideoCurrency(); });
}

void CNotEnoughCurrencyMenu::SetRequiredCurrency(std::shared_ptr<ServerData::IValueEntity> totalCurrencyRequired)
{
    // Null is accepted and clears the requirement. A value that is not a consumable also casts to
    // null, which the check below tells apart by the argument. Other consumables pass here and are
    // turned down in GetPrice.
    _totalCurrencyRequired = std::dynamic_pointer_cast<CConsumableValueEntity>(totalCurrencyRequired);
    if (totalCurrencyRequired && !_totalCurrencyRequired)
    {
        throw std::invalid_argument("Only soft currency is supported");
    }
}

// With 500 required and 380 owned the result is 120. Nothing is clamped, so the count is positive
// only while the player owns less than the price.
std::shared_ptr<CConsumableValueEntity> CNotEnoughCurrencyMenu::MissingCurrency() const
{
    if (!_totalCurrencyRequired)
    {
        throw std::logic_error("the shortage menu was opened without the price it could not pay");
    }
    const EValueEntity id = _totalCurrencyRequired->Id();
    const int owned = _user->OwnedValueEntities().GetConsumable(id)->Count();
    return CConsumableValueEntity::CreateNew(id, _totalCurrencyRequired->Count() - owned);
}

// Converts the shortfall to hard currency and divides by the chapter's multiplier, so a higher
// multiplier makes the same amount cheaper. The fraction is cut off: 25 hard at a multiplier of 2
// gives 12.5 and costs 12.
int CNotEnoughCurrencyMenu::HardPriceOf(int missingSoft, float multiplier)
{
    const auto hard =
        ServerData::CCurrencyConversionsConfig::SoftCurrencyToHardCurrency(*CConsumableValueEntity::SoftCurrency(missingSoft));
    const float price = static_cast<float>(hard->Count()) / multiplier;
    // A multiplier of 0 gives infinity, or NaN when the converted count is 0 too. This has to be
    // caught before the cast, because converting such a float to int is undefined.
    if (std::isinf(price) || std::isnan(price))
    {
        return 1;
    }
    // The price never falls below 1: 1 hard at a multiplier of 4 gives 0.25, which is cut to 0 and
    // raised to 1.
    return std::max(1, static_cast<int>(price));
}

std::shared_ptr<CConsumableValueEntity> CNotEnoughCurrencyMenu::GetPrice() const
{
    auto missing = MissingCurrency();
    if (missing->Id() != EValueEntity::SoftCurrency)
    {
        throw std::invalid_argument("Only soft currency is supported");
    }
    const float multiplier = _inflation->GetChapterMultiplayer(CSoftCurrencyInflationHandler::CurrentChapter);
    return CConsumableValueEntity::HardCurrency(HardPriceOf(missing->Count(), multiplier));
}

// The advert's reward is that of the next campaign mission. It is worked out at the opening for
// the button's label and again when it is granted.
std::shared_ptr<CConsumableValueEntity> CNotEnoughCurrencyMenu::GetCurrentMissionReward() const
{
    const auto& campaign = _user->PlayModes().GetCampaign();
    const auto chapter = campaign.GetLastUnlockedChapter();
    const auto mission = campaign.GetNextCampaignMission();
    // With no next mission the reward of index 0 is taken; with no unlocked chapter the chapter
    // multiplier below is 0.
    const int index = mission ? mission->Index() : 0;
    const auto& variant = RemoteEconomyVariant(*_remoteConfig);
    const float chapterMultiplier = chapter ? variant.GetChapterTierMultiplier(static_cast<int>(chapter->Id())) : 0.0f;
    return ServerData::CCampaignRewardsResultConfig::GetNormalMissionRewardValueByIndex(
        index, variant.BaseMissionRewardValue(), chapterMultiplier,
        _inflation->GetChapterMultiplayer(CSoftCurrencyInflationHandler::CurrentChapter));
}

void CNotEnoughCurrencyMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Throws when no required currency was set, or when it is not soft currency, so
    // SetRequiredCurrency has to precede the opening.
    _buyButton->SetPrice(GetPrice());
    _missingCurrencyText->SetValue(Format("+{0}", MissingCurrency()->Count()));

    const int variant = _remoteConfig->GetValue(ERemoteConfigKey::NotEnoughScVariant).IntValue;
    const auto look = NotEnoughCurrencyDetail::LookOf(variant);
    _adsButton->Object().SetActive(look.ShowAds);
    _buyButton->Object().SetActive(look.ShowBuy);
    // A missing translation shows the key itself, whereas the shop label below falls back to its
    // icon alone.
    _infoText->SetValue(_translation->GetText(look.InfoKey).value_or(look.InfoKey));
    // Variant 3 hides the advert button, so its reward need not be worked out.
    if (variant != 3)
    {
        const auto reward = GetCurrentMissionReward();
        const auto* config = _resourceConfigs->GetEntityConfig(reward->Id());
        // Without a config for the reward's entity the label carries the amount and no icon.
        _adsButton->SetAdText(Format("+{0} {1}", reward->Count(), config ? config->GetTextIcon() : std::string()));
    }
    _shopButtonText->SetValue(Format("{0} {1}", NotEnoughCurrencyDetail::ShopIconTag, _translation->GetText("General.Shop").value_or("")));
}

void CNotEnoughCurrencyMenu::OnMenuOpenEnd()
{
    CMorvikMenuCore::OnMenuOpenEnd();
    Bus().Send(CNotEnoughCurrenciesMenuOpenedSignal());
}

void CNotEnoughCurrencyMenu::SendPlayerToShop()
{
    // Only sends the signal, with no store category or entity picked out; this menu is not closed
    // here, unlike after a purchase or an advert.
    Bus().Send(CGoToShopSignal(EGotoDataSource::NotEnoughCurrency, EStoreCategory::None, EValueEntity::None));
}

void CNotEnoughCurrencyMenu::SendPlayerToDefendMission()
{
    // While the defend-mission tutorial runs it leads to the campaign's normal missions it teaches on.
    const ITutorialProcess* current = _tutorialManager->CurrentProcess();
    // No running process counts as no tutorial, and the player is then sent to the grinding
    // missions.
    const bool defendTutorial = current && current->Type() == ServerData::ETutorialType::DefendMission;
    Bus().Send(CGoToMapSignal(EGotoDataSource::NotEnoughCurrency,
                              defendTutorial ? ServerData::EMissionType::Normal : ServerData::EMissionType::Grinding));
}

// Changes no holdings itself: the signal carries the amount, and once more as a particle that
// starts from the missing currency's icon.
void CNotEnoughCurrencyMenu::Grant(const std::shared_ptr<CConsumableValueEntity>& amount)
{
    CRewardWithVisualSource particle;
    particle.Entity = amount;
    particle.Source = CRef<CObject>(_missingCurrencyIconTransform->Object());
    Bus().Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::NotEnoughCurrency, std::string(), particle, amount));
}

void CNotEnoughCurrencyMenu::GivePlayerCurrency()
{
    // Granted before the callback, so that whoever waits for the currency is called after the gain
    // was announced. The callback is optional, and the menu closes last.
    Grant(MissingCurrency());
    if (_onBuyCurrency)
    {
        _onBuyCurrency();
    }
    CloseThisMenu();
}

// Gives the mission reward rather than the shortfall, so the player may still be short afterwards;
// the purchase callback is not run.
void CNotEnoughCurrencyMenu::AddRewardedVideoCurrency()
{
    Grant(GetCurrentMissionReward());
    CloseThisMenu();
}

} // namespace Morvik
