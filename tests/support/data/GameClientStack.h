#pragma once

#include "platform/tcp/TcpSocket.h"
#include "data/net/CipherSetting.h"
#include "data/net/EncryptedTcpDataPacker.h"
#include "data/net/JsonSerializer.h"
#include "data/net/PacketHeader.h"
#include "data/net/TcpClient.h"
#include "data/net/TcpCrypter.h"
#include "data/net/TcpEndPoint.h"
#include "data/net/ZipProvider.h"
#include "support/FakeAnalytics.h"

#include <chrono>

namespace TestSupport
{

/// How a test's game client differs from the game's: its cipher setting, its read time-out and its shortened waits.
struct SGameClientOptions
{
    Platform::SAes128Key Key = ServerData::CCipherSetting::MakeRandom();
    int ReadTimeoutInSecs = 2;
    ServerData::STcpClientTimings Timings{std::chrono::milliseconds(500), std::chrono::milliseconds(100)};
};

/// The game's side of the wire, built as the game builds it: the cipher, the packer that enciphers and compresses,
/// the serializer, one connection at a time and the transport, which reports to a fake crash reporter. It talks to a
/// peer on the loopback address once it knows the peer's port.
struct CGameClientStack
{
    explicit CGameClientStack(SGameClientOptions options = {})
        : Key(options.Key), Rules(options.ReadTimeoutInSecs), Client(Max, Rules, Serializer, EndPoint, Crashlytics, options.Timings)
    {
    }
    explicit CGameClientStack(int port, SGameClientOptions options = {}) : CGameClientStack(options) { ConnectTo(port); }
    CGameClientStack(const CGameClientStack&) = delete;
    CGameClientStack& operator=(const CGameClientStack&) = delete;

    void ConnectTo(int port) { EndPoint.Init(ServerData::EServerType::Develop, Platform::CIpAddress::Loopback(), port); }

    Platform::SAes128Key Key;
    ServerData::CTcpCrypter Crypter{Key};
    ServerData::CZipProvider Zip;
    ServerData::CEncryptedTcpDataPacker Packer{Crypter, Zip};
    ServerData::CJsonSerializer Serializer{Packer};
    ServerData::CMaxConcurrentConnectionProvider Max{1};
    ServerData::CTcpConnectionRules Rules;
    ServerData::CTcpEndPoint EndPoint;
    CFakeCrashlytics Crashlytics;
    ServerData::CTcpClientMorvikGame Client;
};

} // namespace TestSupport
