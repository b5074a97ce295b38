/*
 * Turns a tap on a perk's card into a running perk, and a tap on the switch-off button into a
 * dialog signal. An activating tap is checked against the tutorial, then the connection, and then
 * sends a play-ad request whose answer decides whether the perk starts. Meanwhile Update keeps the
 * label in step with DesiredState and reports offers to the aggregator. Initialize finds the card
 * first, because the later steps read the perk's id from it.
 */
#include "game/ui/perks/PerkCardButton.h"

#include "platform/content/Template.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "engine/translation/UiLocalizedText.h"
#include "data/values/EAdPlacement.h"
#include "data/values/ETutorialType.h"
#include "services/ads/AdTypes.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/IConnectionStatusProvider.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/perks/PerksProvider.h"
#include "game/player/perks/UserPerksBase.h"
#include "game/shell/RewardedAdOpportunityAggregator.h"
#include "game/ui/perks/PerkCard.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

// The services passed by pointer may be null and are tested before use; those passed by reference
// are required.
void CPerkCardButton::Inject(IConnectionStatusProvider& connectionStatus, ITutorialRectsProvider* tutorialRects,
                             CFirstPerkProvider& firstPerkProvider, ITutorialManager* tutorialManager, CPerksProvider& perksProvider,
                             OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, CUser& user,
                             CRewardedAdOpportunityAggregator* opportunityAggregator)
{
    _opportunityAggregator = opportunityAggregator;
    _connectionStatus = &connectionStatus;
    _tutorialRects = tutorialRects;
    _firstPerkProvider = &firstPerkProvider;
    _tutorialManager = tutorialManager;
    _perksProvider = &perksProvider;
    _translation = &translation;
    _eventBus = &eventBus;
    _user = &user;
}

namespace PerkCardButtonDetail
{

/// The card a button sits on, when the layout names none.
void FindCard(Platform::COptionalRef<CPerkCard>& card, const Platform::CObject& button)
{
    // A card named in the layout wins over one found among the parents.
    if (card)
    {
        return;
    }
    if (auto* found = button.GetComponentInParent<CPerkCard>())
    {
        card = Platform::COptionalRef<CPerkCard>(*found);
        return;
    }
    // Thrown during Initialize, so a misplaced button shows up at once and later code can use
    // _card without a test.
    throw std::logic_error("A perk card's button sits on no perk card: " + button.Name());
}

} // namespace PerkCardButtonDetail

void CPerkCardButton::Initialize()
{
    PerkCardButtonDetail::FindCard(_card, Object());
    // Both conditions are needed: the first perk's card outside the perks tab is not free. The tab
    // flag is tested first, so the provider, which may log a warning, is not asked for other
    // cards.
    _isTutorialFreeCard = _isPerksTabCard && Card().PerkId() == _firstPerkProvider->GetFirstPerkIdOrLogWarning();
    if (_isTutorialFreeCard && _tutorialRects)
    {
        _tutorialRects->AddRect(ETutorialRect::FirstPerkActivateButton, &CRectTransform::Of(_button->Object()));
    }
    // The button writes its label itself, icon and all. A translated-text component on the label would put the bare
    // word back each time the button is shown again, after its perk ends, and the icon would be gone.
    if (auto* localized = _text->Object().GetComponent<OrvaneEngine::CUiLocalizedText>())
    {
        localized->SetEnabled(false);
    }
    _button->SetAction([this] { OnClick(); });
    // ReportAdOpportunity uses the probe without a null test, so Initialize has to come before the
    // first Update.
    _visibilityProbe = std::make_unique<CUiVisibilityProbe>(_button->Object());
    // None differs from whatever DesiredState returns, so the next Update writes the label in the
    // new language.
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&)
                                                { _appliedButtonTextState = EButtonTextState::None; });
}

bool CPerkCardButton::IsPerksTutorialRunning() const
{
    if (!_tutorialManager || !_tutorialManager->IsRunning())
    {
        return false;
    }
    const ITutorialProcess* process = _tutorialManager->CurrentProcess();
    // A running manager may still have no current process, hence the null test.
    return process && process->Type() == ServerData::ETutorialType::Perks;
}

CPerkCardButton::EButtonTextState CPerkCardButton::DesiredState() const
{
    // Tested first, so the tutorial's card reads as free even when the player owns skip-its.
    if (_isTutorialFreeCard && IsPerksTutorialRunning())
    {
        return EButtonTextState::Free;
    }
    const auto skipIts = _user->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::SkipIts);
    // A single skip-it is enough; a count of 0 or no such entry gives Ad.
    return skipIts && skipIts->Count() >= 1 ? EButtonTextState::SkipIts : EButtonTextState::Ad;
}

void CPerkCardButton::Update()
{
    const EButtonTextState desired = DesiredState();
    if (desired != _appliedButtonTextState)
    {
        RefreshText(desired);
    }
    ReportAdOpportunity();
}

void CPerkCardButton::ReportAdOpportunity()
{
    // A button on screen that a tap would turn into an advert is one offered advert this frame; the tutorial's free
    // tap is none.
    const bool free = _isTutorialFreeCard && IsPerksTutorialRunning();
    if (_opportunityAggregator && !free && _button->IsInteractable() && _visibilityProbe->IsVisible())
    {
        _opportunityAggregator->ReportOffered();
    }
}

void CPerkCardButton::RefreshText(EButtonTextState state)
{
    // A missing translation gives an empty label, which leaves the icon standing alone.
    const std::string label = _translation->GetText("PerkCard.ButtonText").value_or("");
    switch (state)
    {
    case EButtonTextState::Ad:
        _text->SetValue(std::string(AdIconTag) + " " + label);
        break;
    case EButtonTextState::SkipIts:
        _text->SetValue(std::string(SkipItIconTag) + " " + label);
        break;
    // Free shows the bare label, since the tap costs nothing.
    default:
        _text->SetValue(label);
        break;
    }
    _appliedButtonTextState = state;
}

void CPerkCardButton::OnClick()
{
    // A second tap while the advert or the skip-it is still on its way would pay twice for one perk.
    if (_isClickRunning)
    {
        return;
    }
    // The task goes on using this button after its wait, so it is tied to the component.
    OnClickAsync().OwnedBy(*this).Forget();
}

CTask<> CPerkCardButton::OnClickAsync()
{
    _isClickRunning = true;
    // The guard clears the flag however the task ends, by an early return, an exception or the
    // last line, so the button cannot stay blocked.
    CScopeGuard done([this] { _isClickRunning = false; });
    // Asked again at the tap, as the tutorial may have ended since the label was written. The free
    // start needs neither a connection nor an advert.
    if (_isTutorialFreeCard && IsPerksTutorialRunning())
    {
        ActivatePerk();
        co_return;
    }
    if (_connectionStatus->Status() != EConnectionStatus::ServerConnected)
    {
        _eventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.NotInternetConnection"));
        co_return;
    }
    const auto placement =
        ServerData::IsShopPerk(Card().PerkId()) ? ServerData::EAdPlacement::ShopPerkActivation : ServerData::EAdPlacement::PerkActivation;
    // The same request goes out whichever icon the label shows; no skip-it is spent in this
    // method.
    const auto response =
        co_await _eventBus->ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(CPlayAdRequest(placement, EAdUnit::Rewarded), {});
    // An empty response counts like a failed one: the perk does not start, and the player can tap
    // again.
    if (response && response->IsSuccess)
    {
        ActivatePerk();
    }
}

void CPerkCardButton::ActivatePerk()
{
    _perksProvider->GetPerksByPerkId(Card().PerkId()).ActivatePerk(Card().PerkId());
}

void CPerkDisableButton::Initialize()
{
    PerkCardButtonDetail::FindCard(_card, Object());
    // Nothing is switched off here: the signal only asks for the dialog. The card's perk id is
    // read at the tap.
    _button->SetAction([this] { _eventBus->Send(CDisablePerkDialogSignal(_card->PerkId())); });
}

REGISTER_COMPONENT(CPerkCardButton);
REGISTER_COMPONENT(CPerkDisableButton);

} // namespace Morvik
