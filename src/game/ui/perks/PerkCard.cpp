/*
 * Drives one perk's card by comparing the model with what the card shows. Initialize dresses the
 * card and leaves it idle; from then on Update asks whether the perk is active and switches the
 * look only when the answer differs from _isTimerActive. Extension signals merely move the
 * countdown's target. Inject comes first, since Initialize uses what it stores.
 */
#include "game/ui/perks/PerkCard.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiComponentTweenExtensions.h"
#include "data/features/perks/ShopPerksBaseConfig.h"
#include "game/config/PerkCardResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/perks/PerksProvider.h"
#include "game/player/perks/UserPerksBase.h"
#include "game/ui/perks/PerkCardFactory.h"
#include "game/ui/widgets/ValueFormatter.h"

#include <cmath>
#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using ServerData::EPerkId;

namespace PerkCardDetail
{

/// The clock the perks are tested against, so that a card never counts down a perk the model has already ended,
/// nor idles one that still runs.
class CPerkClock final : public OrvaneEngine::ICurrentTimeProvider
{
public:
    std::int64_t GetTimestampInMs() const override { return static_cast<std::int64_t>(CPerk::Now()); }
};

// One clock serves all cards. The static is built on first use and lives until the program ends,
// so a countdown may hold on to the reference.
const CPerkClock& PerkClock()
{
    static const CPerkClock clock;
    return clock;
}

} // namespace PerkCardDetail

void CPerkCard::Inject(const ServerData::CShopPerksBaseConfig& shopPerksConfig, OrvaneEngine::ITranslation& translation,
                       CPerksProvider& perksProvider, OrvaneEngine::IEventBus& eventBus, const CPerkCardFactory& cardFactory)
{
    _shopPerksConfig = &shopPerksConfig;
    _translation = &translation;
    // The perk set is picked by _perkId, so that field needs its authored value before injection.
    _perks = &perksProvider.GetPerksByPerkId(_perkId);
    _eventBus = &eventBus;
    _cardFactory = &cardFactory;
}

void CPerkCard::Initialize()
{
    // A perk the catalogue lacks still gets a working card, without its picture, rather than a broken screen.
    if (const CPerkCardData* data = _cardFactory->FindPerkCardData(_perkId))
    {
        // If the picture does not load, the icon keeps what the layout gave it.
        if (auto sprite = LoadSpriteOrDefault(data->Sprite))
        {
            _icon->SetSprite(sprite);
        }
    }
    else
    {
        LogWarning("no card data for the perk {}: its card shows without its icon", EnumName(_perkId));
    }
    ApplyBackground();
    _countdown->SetTimeProvider(PerkCardDetail::PerkClock());
    RefreshName();
    // The name is made from translated text, so it is built again when the language changes.
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RefreshName(); });
    const auto onExtended = [this](const std::vector<EPerkId>&) { RefreshCountdownTarget(); };
    // Shop perks and the others announce extensions by different signals, and a card listens to
    // the one for its own kind. The ids in the signal are not compared with this card's: an
    // extension of another perk just reads the same end time again.
    if (ServerData::IsShopPerk(_perkId))
    {
        _eventBus->Subscribe<CShopPerkExtendedSignal>(*this, [onExtended](const CShopPerkExtendedSignal& signal)
                                                      { onExtended(signal.ExtendedPerkIds); });
    }
    else
    {
        _eventBus->Subscribe<CPerkExtendedSignal>(*this,
                                                  [onExtended](const CPerkExtendedSignal& signal) { onExtended(signal.ExtendedPerkIds); });
    }
    // A script tells the cards' buttons apart by the perk they serve.
    const std::string perkName(EnumName(_perkId));
    _activateButton->SetName("Activate" + perkName);
    _disableButton->SetName("Disable" + perkName);
    // The card starts idle even when its perk is already running; the next Update sees the
    // difference and calls ShowRunning.
    ShowIdle();
}

void CPerkCard::ApplyBackground()
{
    // The catalogue's two backgrounds and the activated one exclude each other, and a layout may
    // lack any of them.
    if (_colorBackground)
    {
        _colorBackground->Object().SetActive(_useFactoryBackground);
    }
    if (_spriteBackground)
    {
        _spriteBackground->Object().SetActive(_useFactoryBackground);
    }
    if (_activatedBackground)
    {
        _activatedBackground->Object().SetActive(!_useFactoryBackground);
    }
    if (!_useFactoryBackground)
    {
        return;
    }
    const CPerkCardData* data = _cardFactory->FindPerkCardData(_perkId);
    // Silent here, because Initialize has already logged the missing entry.
    if (!data)
    {
        return;
    }
    if (_spriteBackground)
    {
        if (auto sprite = LoadSpriteOrDefault(data->CardBackground))
        {
            _spriteBackground->SetSprite(sprite);
        }
    }
    if (_colorBackground)
    {
        _colorBackground->SetColor(data->BackgroundColor, true);
    }
}

const CPerk* CPerkCard::Perk() const
{
    return _perks->GetPerkById(_perkId);
}

bool CPerkCard::IsPerkActive() const
{
    const CPerk* perk = Perk();
    return perk && perk->IsActive();
}

std::string CPerkCard::Description() const
{
    // The key ends in the perk's number, so the perk with the value 3 looks up
    // "PerkCard.PerkName.3". Without a translation the enum's name is shown.
    const std::string name =
        _translation->GetText(Format("PerkCard.PerkName.{0}", static_cast<int>(_perkId))).value_or(std::string(EnumName(_perkId)));
    if (!ServerData::IsShopPerk(_perkId))
    {
        return name;
    }
    const auto* definition = _shopPerksConfig->GetConfig().ShopPerkMap().Find(_perkId);
    // A shop perk without a definition is written with a bonus of 0 rather than failing.
    const float bonus = definition ? definition->BonusValue : 0.0f;
    switch (_perkId)
    {
    // Cash is a percentage and gold a plain amount: a bonus written as 25 gives "+25% " and the
    // name for cash, but "+25 " and the name for gold.
    case EPerkId::ShopPerkCash:
        return "+" + CValueFormatter::UpToTwoDecimals(bonus) + "% " + name;
    case EPerkId::ShopPerkGold:
        return "+" + CValueFormatter::UpToTwoDecimals(bonus) + " " + name;
    default:
        // A further shop perk needs a case of its own, or its card fails in Initialize, which
        // calls this through RefreshName.
        throw std::invalid_argument(Format("Unknown shop perk id: {0}", static_cast<int>(_perkId)));
    }
}

void CPerkCard::RefreshName()
{
    _perkName->SetValue(Description());
}

void CPerkCard::RefreshCountdownTarget()
{
    // When the model has no such perk, the countdown keeps its last target.
    if (const CPerk* perk = Perk())
    {
        _countdown->SetTargetTime(static_cast<std::int64_t>(perk->ActiveUntilTime()));
    }
}

void CPerkCard::Update()
{
    // Acts on a change only. Calling the two methods on every Update would start the fades over
    // and send the status signal again and again.
    const bool active = IsPerkActive();
    if (active && !_isTimerActive)
    {
        ShowRunning();
    }
    else if (!active && _isTimerActive)
    {
        ShowStopped();
    }
}

void CPerkCard::ShowIdle()
{
    _activateButton->SetActive(true);
    _timerGroup->SetAlpha(0);
    _countdown->SetActive(false);
    _disableButton->SetActive(false);
    if (_activatedBackground)
    {
        // Set at once; ShowStopped reaches the same colour through a fade.
        _activatedBackground->SetColor(_emptyColor, true);
    }
    _isTimerActive = false;
}

void CPerkCard::ShowRunning()
{
    _activateButton->SetActive(false);
    _timerGroup->SetAlpha(1);
    _countdown->SetActive(true);
    // The end time is read here because Initialize sets no target for a perk that is already
    // running.
    RefreshCountdownTarget();
    _disableButton->SetActive(true);
    if (_activatedBackground && !_useFactoryBackground)
    {
        OrvaneEngine::CUiComponentTweenExtensions::DOColor(*_activatedBackground, SColor::White(), ActivatedFadeInDuration, true);
    }
    _isTimerActive = true;
}

void CPerkCard::ShowStopped()
{
    _activateButton->SetActive(true);
    _timerGroup->SetAlpha(0);
    _countdown->SetActive(false);
    _disableButton->SetActive(false);
    if (_activatedBackground && !_useFactoryBackground)
    {
        OrvaneEngine::CUiComponentTweenExtensions::DOColor(*_activatedBackground, _emptyColor, ActivatedFadeOutDuration, true);
    }
    // Cleared before the signal goes out, so a listener that asks IsTimerActive finds the card
    // already stopped.
    _isTimerActive = false;
    // Every card on screen says this for its perk, and the model says it too: whoever listens must not count it.
    if (ServerData::IsShopPerk(_perkId))
    {
        _eventBus->Send(CShopPerkStatusChangedSignal(_perkId, false));
    }
    else
    {
        _eventBus->Send(CPerkStatusChangedSignal(_perkId, false));
    }
}

REGISTER_COMPONENT(CPerkCard);

} // namespace Morvik
