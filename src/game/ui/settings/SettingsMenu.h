#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/locale/LanguageCodes.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/settings/SettingsToggleButton.h"

#include <string>
#include <string_view>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class CUser;
class CUserGameSettings;
struct CLanguageChangedSignal;
struct CUserIdentificationSetSignal;

/// The main menu's options: music, sound, notifications, vibration and the frame counter as switches, the aim
/// sensitivity, the frame rate and the graphics quality, the language, the player's id to copy, the rating, and the
/// links to support, the privacy statement and the terms. Every change goes through the player's settings,
/// which apply it at once; this screen only reads them back.
class CSettingsMenu final : public CMorvikMenu<CSettingsMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, OrvaneEngine::ITranslation& translation, CUser& user);

    EMenuId MenuId() const override { return EMenuId::SettingsMenu; }
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// Only English ships so far: the language row shows it, locked, and says more are to come.
    void OpenLanguageSelection();

    CSettingsToggleButton& NotificationToggle() const { return *_notificationToggle; }
    CSettingsToggleButton& VibrationToggle() const { return *_vibrationToggle; }
    CSettingsToggleButton& ShowFpsToggle() const { return *_showFpsToggle; }
    CSettingsToggleButton& MusicToggle() const { return *_musicToggle; }
    CSettingsToggleButton& SoundToggle() const { return *_soundToggle; }
    CUserGameSettings& GameSettings() const { return *_gameSettings; }
    const std::string& PlayerIdShort() const;

    /// The support mail's address with its subject and body escaped as URI data.
    static std::string SupportMailUrl(const std::string& address, const std::string& subject, const std::string& body);

private:
    void OnLanguageChanged(const CLanguageChangedSignal& signal);
    void OnUserIdentificationChanged(const CUserIdentificationSetSignal& signal);
    void WriteLanguage(OrvaneEngine::ELanguageCode language);
    void WritePlayerId();
    Platform::CTask<> PlayHeaderAnimation();
    /// Hands the address to the device, which opens the browser or the mail program; a refusal is logged.
    void OpenAddress(const std::string& url, std::string_view what);
    void GoToSupport();
    void RateUs();
    void CopyPlayerId();
    void GoToPrivacyPolicy();
    void GoToTermsOfService();
    void DeleteAccount();

    Platform::CRef<OrvaneEngine::CUiComponentText> _headerText;
    Platform::CRef<OrvaneEngine::CTextWaveAnim> _headerWaveAnim;
    Platform::CRef<OrvaneEngine::CUiComponentText> _languageButtonText;
    Platform::CRef<OrvaneEngine::CUiButton> _languageButton;
    Platform::CRef<CSettingsToggleButton> _musicToggle;
    Platform::CRef<CSettingsToggleButton> _soundToggle;
    Platform::CRef<CSettingsToggleButton> _notificationToggle;
    Platform::CRef<CSettingsToggleButton> _showFpsToggle;
    Platform::CRef<CSettingsToggleButton> _vibrationToggle;
    Platform::CRef<OrvaneEngine::CUiButton> _supportButton;
    Platform::CRef<OrvaneEngine::CUiButton> _rateUsButton;
    Platform::CRef<OrvaneEngine::CUiButton> _privacyPolicyButton;
    Platform::CRef<OrvaneEngine::CUiButton> _termsOfServiceButton;
    Platform::CRef<OrvaneEngine::CUiButton> _deleteAccountButton;
    Platform::CRef<OrvaneEngine::CUiButton> _copyPlayerIdButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _playerIdText;
    Platform::CRef<OrvaneEngine::CUiTextBgResizer> _copyButtonBgResizer;
    /// The row of the id, hidden while the player has none yet.
    Platform::CRef<Platform::CObject> _playerIdRow;
    std::string _supportAddress;
    std::string _supportSubject;
    std::string _privacyPolicyUrl;
    std::string _termsOfServiceUrl;

    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CUserGameSettings> _gameSettings;
    Platform::CTask<> _headerAnimation;

    AUTHORED_FIELDS_EXTEND(CSettingsMenu, CMorvikMenuCore, _headerText, _headerWaveAnim, _languageButtonText, _languageButton, _musicToggle,
                           _soundToggle, _notificationToggle, _showFpsToggle, _vibrationToggle, _supportButton, _rateUsButton,
                           _privacyPolicyButton, _termsOfServiceButton, _deleteAccountButton, _copyPlayerIdButton, _playerIdText,
                           _copyButtonBgResizer, _playerIdRow, _supportAddress, _supportSubject, _privacyPolicyUrl, _termsOfServiceUrl)
};

} // namespace Morvik
