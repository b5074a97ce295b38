#include "services/notifications/Messaging.h"

#include "platform/core/Log.h"
#include "engine/build/Platform.h"
#include "services/cloud/FirebaseInitialization.h"

namespace Tessaro
{

Platform::CTask<> CFirebaseMessaging::Initialize()
{
    if constexpr (!OrvaneEngine::CPlatform::IsDebug)
    {
        co_return;
    }
    co_await CFirebaseInitialization::InitializeAsync();
    CLocalCloudSuite::TokenReceived().Subscribe(this, &CFirebaseMessaging::OnTokenReceived);
    CLocalCloudSuite::MessageReceived().Subscribe(this, &CFirebaseMessaging::OnMessageReceived);
}

void CFirebaseMessaging::OnTokenReceived(const std::string&)
{
    // The token is the device's push address: it stays out of the log.
    Platform::LogInfo("Received a push registration token");
}

void CFirebaseMessaging::OnMessageReceived(const std::string& sender)
{
    Platform::LogInfo("Received a new message from: {}", sender);
}

} // namespace Tessaro
