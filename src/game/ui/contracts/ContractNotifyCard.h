#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/widgets/MonoPanel.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CContract;
class CUser;

/// One pending contract toast: the player model's own contract, so the toast shows its current progress, and the
/// progress it had before the change that queued it.
class CContractNotifyData final
{
public:
    CContractNotifyData(std::shared_ptr<CContract> data, int prevProgress);

    const std::shared_ptr<CContract>& Contract() const { return _data; }
    int PrevProgress() const { return _prevProgress; }
    bool CanClaim() const;
    int MaxProgress() const;
    int CurrentProgress() const;
    std::string GetGuid() const;
    float GetProgressPercent() const;

private:
    std::shared_ptr<CContract> _data;
    int _prevProgress;
};

/// The toast's card over the main menu: a contract's description and progress, which counts up as it shows. A tap
/// leads to the contracts menu on that contract's tab.
// PENDING: the reward, the daily and weekly colours and frames, the progress slider and the claim button's pop come
// with the contracts menu; until then the card shows the description, the progress and the claim hint.
class CContractNotifyCard final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation, CUser& user);
    void Construct() override;

    void Repaint(const CContractNotifyData& data);
    /// Slides in from 100 units higher, then counts the progress up.
    Platform::CTask<> PlayShowAnimation();
    Platform::CTask<> PlayHideAnimation();
    void UpdateProgress(int progress);
    bool CanClaim() const { return _data && _data->CanClaim(); }
    /// Puts the card away at once, without a touch.
    void HideNow();

private:
    void ProcessGotoAction();

    Platform::CRef<OrvaneEngine::CUiComponentText> _descriptionText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _progressText;
    Platform::CRef<Platform::CObject> _buttonContainer;
    Platform::CRef<OrvaneEngine::CUiButton> _cardGotoButton;

    std::shared_ptr<CContractNotifyData> _data;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS_EXTEND(CContractNotifyCard, CMonoPanel, _descriptionText, _progressText, _buttonContainer, _cardGotoButton)
};

} // namespace Morvik
