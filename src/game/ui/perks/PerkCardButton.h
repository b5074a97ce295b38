/*
 * Two buttons for a perk's card, one to start the perk and one to ask for its end. Either can have
 * its card named in the layout or find it in Initialize. The activate button keeps two things
 * between calls: the state its label was last written for, compared on each Update, and a flag
 * that turns away a second tap while the first is being handled.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/perks/PerkCard.h"
#include "game/ui/widgets/UiVisibilityProbe.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CFirstPerkProvider;
class CPerksProvider;
class CRewardedAdOpportunityAggregator;
class CUser;
class IConnectionStatusProvider;
class ITutorialManager;
class ITutorialRectsProvider;

/// A perk card's activate button: it shows whether a tap spends a skip-it or plays an advert, and starts the perk
/// once either has gone through. The perks tutorial's own card starts its perk for free.
class CPerkCardButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // What the label was last written for. None stands for a label not yet written or out of date;
    // DesiredState does not return it, so it forces a rewrite.
    enum class EButtonTextState : int
    {
        None = 0,
        Free = 1,
        SkipIts = 2,
        Ad = 3,
    };

    // Each tag goes before the translated label with a space between: for a label "Start", the
    // text is the tag, a space and "Start".
    static constexpr const char* SkipItIconTag = "<sprite name=\"icons/skip_it\">";
    static constexpr const char* AdIconTag = "<sprite name=\"icons/ad\">";

    // The three pointer parameters may be null. Without a tutorial manager no card is free,
    // without the rects provider the button is not registered, and without the aggregator no
    // offers are reported.
    void Inject(IConnectionStatusProvider& connectionStatus, ITutorialRectsProvider* tutorialRects, CFirstPerkProvider& firstPerkProvider,
                ITutorialManager* tutorialManager, CPerksProvider& perksProvider, OrvaneEngine::ITranslation& translation,
                OrvaneEngine::IEventBus& eventBus, CUser& user, CRewardedAdOpportunityAggregator* opportunityAggregator);
    void Initialize() override;

    EButtonTextState AppliedState() const { return _appliedButtonTextState; }
    bool IsClickRunning() const { return _isClickRunning; }
    // Tells that this card can be the free one; a tap is free only while the perks tutorial runs
    // as well.
    bool IsTutorialFreeCard() const { return _isTutorialFreeCard; }

protected:
    void Update() override;

private:
    EButtonTextState DesiredState() const;
    bool IsPerksTutorialRunning() const;
    void RefreshText(EButtonTextState state);
    void ReportAdOpportunity();
    void OnClick();
    // Waits for the advert's answer, so it can outlast the tap by many frames.
    Platform::CTask<> OnClickAsync();
    void ActivatePerk();

    // Dereferences without a test, which holds once Initialize has found a card or thrown.
    CPerkCard& Card() const { return *_card; }

    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<OrvaneEngine::CUiComponentText> _text;
    /// Left unset, the card the button sits on.
    Platform::COptionalRef<CPerkCard> _card;
    // Set by the layout; only a card with this flag can become the tutorial's free one.
    bool _isPerksTabCard = false;

    Platform::CServiceRef<IConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<ITutorialRectsProvider> _tutorialRects;
    Platform::CServiceRef<CFirstPerkProvider> _firstPerkProvider;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<CPerksProvider> _perksProvider;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CRewardedAdOpportunityAggregator> _opportunityAggregator;
    std::unique_ptr<CUiVisibilityProbe> _visibilityProbe;
    // Starts as None, so the first Update writes the label.
    EButtonTextState _appliedButtonTextState = EButtonTextState::None;
    bool _isTutorialFreeCard = false;
    // True from the tap until its task ends, with or without success.
    bool _isClickRunning = false;

    AUTHORED_FIELDS(CPerkCardButton, _button, _text, _card, _isPerksTabCard)
};

/// A running perk's switch-off button: it asks first, through the disable-perk dialog.
class CPerkDisableButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Needed before the first tap rather than before Initialize, as the bus is read when the
    // button's action runs.
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

private:
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    /// Left unset, the card the button sits on.
    Platform::COptionalRef<CPerkCard> _card;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CPerkDisableButton, _button, _card)
};

} // namespace Morvik
