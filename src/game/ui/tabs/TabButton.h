#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioManager.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiSpriteSwapper.h"

#include <functional>
#include <memory>

namespace OrvaneEngine
{
class IAudioManager;
} // namespace OrvaneEngine

namespace Morvik
{

/// The button half of a tab: it knows its tab, whether it is selected and whether it is locked, swaps its sprite on
/// selection and hands clicks to its tab bar. A bar of a screen of its own overrides the hooks for its looks.
class CTabButton : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    /// The audio manager is optional: without one the button is silent.
    void Inject(OrvaneEngine::IAudioManager* audioManager) { _audioManager = audioManager; }

    virtual void Initialize(int id, std::function<void(CTabButton&)> onClick);
    virtual void Select();
    virtual void UnSelect();
    virtual void Lock();
    virtual void Unlock();
    /// The bar tried to open this tab while its condition does not hold.
    virtual void OnFailedOpenTab() {}
    /// What a click does.
    virtual void ProcessClick();

    /// Which click sound plays: none while selected, the locked one while locked, else the normal one.
    int GetButtonSoundIndex() const;

    int Id() const { return _id; }
    bool IsSelected() const { return _isSelected; }
    bool IsLocked() const { return _isLocked; }

protected:
    void SetSelected(bool selected) { _isSelected = selected; }
    void SetLocked(bool locked) { _isLocked = locked; }
    OrvaneEngine::CUiButton& Button() const { return *_button; }

private:
    void OnClicked();
    void PlayClickSound();

    Platform::COptionalRef<OrvaneEngine::CUiSpriteSwapper> _spriteSwapper;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    /// Index 0: a press on an open tab; index 1: a press on a locked one.
    std::shared_ptr<OrvaneEngine::CAudioClip> _clickSound;
    std::shared_ptr<OrvaneEngine::CAudioClip> _lockedClickSound;

    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    std::function<void(CTabButton&)> _onClick;
    int _id = 0;
    bool _isSelected = false;
    bool _isLocked = false;

    AUTHORED_FIELDS(CTabButton, _spriteSwapper, _button, _clickSound, _lockedClickSound)
};

} // namespace Morvik
