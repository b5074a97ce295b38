#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <deque>
#include <memory>

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace Morvik
{

class IDialogMenuManager;
struct CCloseMenuSignal;
struct CDialogLeftUnansweredSignal;
struct IDialogSignal;

/// Decides when a dialog signal reaches the one dialog menu: most dialogs wait in a first-in, first-out queue and
/// are shown one at a time while a game mode is active; a few open at once; a failed bundle download goes to the
/// head of the queue and is shown at once, since the loader waits on its answer. A dialog whose sender waits on it
/// and that was closed unanswered is shown again as soon as the dialog menu is free.
class CDialogMenuHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// The menu manager's close events tell when the dialog menu has left the active list.
    CDialogMenuHandler(IDialogMenuManager& dialogMenuManager, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;

    std::size_t QueuedCount() const { return _dialogQueue.size(); }
    std::size_t UnansweredCount() const { return _unansweredDialogs.size(); }
    bool CanShow() const { return _canShow; }

private:
    void TryShowDialog(bool force);
    void Open(std::shared_ptr<const IDialogSignal> signal);
    void OnMenuClose(const CCloseMenuSignal& signal);
    void OnDialogMenuClosed();
    void OnDialogLeftUnanswered(const CDialogLeftUnansweredSignal& signal);
    template <class TSignal>
    void Queue(const TSignal& signal);
    template <class TSignal>
    void QueueAndForce(const TSignal& signal);
    template <class TSignal>
    void OpenAtOnce(const TSignal& signal);
    template <class TSignal>
    void Subscribe(void (CDialogMenuHandler::*handler)(const TSignal&));

    IDialogMenuManager& _dialogMenuManager;
    OrvaneEngine::IMenuManager& _menuManager;
    OrvaneEngine::IEventBus& _eventBus;
    bool _canShow = false;
    /// The dialog menu is closing only to open again with another dialog.
    bool _replacing = false;
    std::deque<std::shared_ptr<const IDialogSignal>> _dialogQueue;
    /// Dialogs closed before their answer came, to be shown again first.
    std::deque<std::shared_ptr<const IDialogSignal>> _unansweredDialogs;
};

} // namespace Morvik
