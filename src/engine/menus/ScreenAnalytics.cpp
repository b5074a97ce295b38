#include "engine/menus/ScreenAnalytics.h"

#include "platform/content/Template.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/IMenuManager.h"
#include "engine/services/Crashlytics.h"

namespace OrvaneEngine
{

using namespace Platform;

void CScreenAnalytics::Inject(IAnalytics& analytics, IMenuManager& menuManager, ICrashlytics& crashlytics)
{
    _analytics = &analytics;
    _menuManager = &menuManager;
    _crashlytics = &crashlytics;
}

void CScreenAnalytics::Initialize()
{
    _menuManager->MenuOpenStart().Subscribe(*this, [this](IMenu*) { TryRefreshScreen(); });
    _menuManager->MenuCloseEnd().Subscribe(*this, [this](IMenu*) { TryRefreshScreen(); });
    CEngineHost::Current().Scenes().ActiveSceneChanged.Connect(*this, [this](CScene*) { TryRefreshScreen(); });
    TryRefreshScreen();
}

void CScreenAnalytics::TryRefreshScreen()
{
    std::lock_guard lock(_queueMutex);
    _multiThreadQueue.emplace_back([this] { Refresh(); });
}

void CScreenAnalytics::Update()
{
    while (true)
    {
        std::function<void()> action;
        {
            std::lock_guard lock(_queueMutex);
            if (_multiThreadQueue.empty())
            {
                return;
            }
            action = std::move(_multiThreadQueue.front());
            _multiThreadQueue.pop_front();
        }
        action();
    }
}

std::optional<std::string> CScreenAnalytics::ScreenName() const
{
    std::string name = CEngineHost::Current().ActiveScene().Name();
    if (const IMenu* topmost = _menuManager->GetTopMostMenuOrDefault())
    {
        name += "_" + topmost->GetMenuName();
    }
    return name;
}

void CScreenAnalytics::Refresh()
{
    const std::optional<std::string> name = ScreenName();
    if (!name || _currentScreenName == name)
    {
        return;
    }
    _currentScreenName = name;
    _cachedParams.Clear();
    _cachedParams.Add(std::string(ParameterName), CAnalyticsValue(*name));
    _analytics->SendData(EventName, _cachedParams);
    _analytics->SetUserProperty(PropertyName, *name);
    _crashlytics->SetCustomKey(PropertyName, *name);
}

REGISTER_COMPONENT(CScreenAnalytics);

} // namespace OrvaneEngine
