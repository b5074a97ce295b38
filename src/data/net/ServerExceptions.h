#pragma once

#include "engine/logging/OrvaneException.h"
#include "data/net/IHit.h"

#include <exception>
#include <memory>
#include <string>

namespace ServerData
{

using OrvaneEngine::COrvaneException;

// The failures of the game-server transport. Callers tell them apart by class only; the texts are for logs.

/// No connection to the game server could be made in time.
class CServerUnreachableException final : public COrvaneException
{
public:
    CServerUnreachableException() : COrvaneException("Server unreachable") {}
};

/// Writing a request frame failed; the cause is the inner exception.
class CServerWriteException final : public COrvaneException
{
public:
    explicit CServerWriteException(std::exception_ptr inner) : COrvaneException("Server write exeption", std::move(inner)) {}
};

/// A reply did not arrive in time.
class CTimeoutException final : public COrvaneException
{
public:
    explicit CTimeoutException(const std::string& message) : COrvaneException(message) {}
};

/// A frame that breaks the transport's rules.
class CTcpException : public COrvaneException
{
public:
    explicit CTcpException(const std::string& message, std::exception_ptr inner = nullptr) : COrvaneException(message, std::move(inner)) {}
};

/// The peer closed the stream before the frame was whole.
class CTcpUnexpectedEndOfStreamException final : public CTcpException
{
public:
    explicit CTcpUnexpectedEndOfStreamException(const std::string& message, std::exception_ptr inner = nullptr)
        : CTcpException(message, std::move(inner))
    {
    }
};

/// A frame whose body does not decipher to text: the two sides hold different cipher settings (cipher.json).
class CCipherMismatchException final : public COrvaneException
{
public:
    explicit CCipherMismatchException(const std::string& message) : COrvaneException(message) {}
};

/// A frame of another communication data version.
class CBadGameVersionException final : public COrvaneException
{
public:
    explicit CBadGameVersionException(const std::string& message, std::exception_ptr inner = nullptr)
        : COrvaneException(message, std::move(inner))
    {
    }
};

/// A request too long to be sent.
class CRequestTooBigException final : public COrvaneException
{
public:
    explicit CRequestTooBigException(const std::string& message) : COrvaneException(message) {}
};

/// A failure that concerns one hit; its text form carries the hit so that both fit one log line.
class CServerLogicException final : public COrvaneException
{
public:
    CServerLogicException(const std::string& message, std::shared_ptr<const IHit> hit, std::exception_ptr inner = nullptr)
        : COrvaneException(message, std::move(inner)), _hit(std::move(hit))
    {
    }
    const std::shared_ptr<const IHit>& Hit() const { return _hit; }
    /// "@h": "<hit>", "@e": "<exception>"
    std::string ToString() const override;

private:
    std::shared_ptr<const IHit> _hit;
};

class CSessionExpiredException final : public COrvaneException
{
public:
    CSessionExpiredException() : COrvaneException("Session expired") {}
};

class CTooManyRequestsException final : public COrvaneException
{
public:
    CTooManyRequestsException() : COrvaneException("Too many requests") {}
};

class CClientTimeTooDifferentException final : public COrvaneException
{
public:
    CClientTimeTooDifferentException() : COrvaneException("Client time is too different from server time.") {}
};

class CInternetReachabilityException final : public COrvaneException
{
public:
    CInternetReachabilityException() : COrvaneException("Network unreachable") {}
};

class CInvalidAuthException final : public COrvaneException
{
public:
    explicit CInvalidAuthException(const std::string& message, std::exception_ptr inner = nullptr)
        : COrvaneException(message, std::move(inner))
    {
    }
};

class CInvalidAppVersionException final : public COrvaneException
{
public:
    explicit CInvalidAppVersionException(const std::string& message, std::exception_ptr inner = nullptr)
        : COrvaneException(message, std::move(inner))
    {
    }
};

class CUserNotExistException final : public COrvaneException
{
public:
    explicit CUserNotExistException(const std::string& message, std::exception_ptr inner = nullptr)
        : COrvaneException(message, std::move(inner))
    {
    }
};

} // namespace ServerData
