#pragma once

#include <cstdint>
#include <span>

namespace ServerData
{

/// The 8 bytes before every frame body: the communication data version, then the body length, each a little-endian
/// signed 32-bit integer.
class CPacketHeader final
{
public:
    static constexpr int HeaderLength = 8;

    CPacketHeader(std::int32_t dataLength, std::int32_t version) : _dataLength(dataLength), _version(version) {}
    /// From the 8 bytes of a received header.
    explicit CPacketHeader(std::span<const std::uint8_t, HeaderLength> serializedData)
        : _dataLength(ReadInt(serializedData, 4)), _version(ReadInt(serializedData, 0))
    {
    }

    std::int32_t DataLength() const { return _dataLength; }
    std::int32_t Version() const { return _version; }

    /// Writes the version at offset 0 and the length at offset 4; the output holds at least 8 bytes.
    void SerializeInto(std::span<std::uint8_t> output) const
    {
        WriteInt(output, 0, _version);
        WriteInt(output, 4, _dataLength);
    }

    static void WriteInt(std::span<std::uint8_t> targetDataSet, std::size_t offset, std::int32_t valueToWrite)
    {
        auto bits = static_cast<std::uint32_t>(valueToWrite);
        for (std::size_t i = 0; i < 4; ++i)
        {
            targetDataSet[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        }
    }
    static std::int32_t ReadInt(std::span<const std::uint8_t> source, std::size_t offset)
    {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 4; ++i)
        {
            bits |= static_cast<std::uint32_t>(source[offset + i]) << (8 * i);
        }
        return static_cast<std::int32_t>(bits);
    }

private:
    std::int32_t _dataLength;
    std::int32_t _version;
};

/// The limits a frame reader and writer are held to.
class ITcpConnectionRules
{
public:
    virtual ~ITcpConnectionRules() = default;
    /// The time one whole frame write, or one whole frame read, may take.
    virtual int TimeoutInSecs() const = 0;
    virtual int MaxDataLength() const = 0;
    virtual int DataVersion() const = 0;
};

/// The game's limits: 15 s per frame unless told otherwise, bodies up to 2 MiB, data version 1.
class CTcpConnectionRules final : public ITcpConnectionRules
{
public:
    static constexpr int DefaultTimeoutInSecs = 15;
    /// Used when the debug server configuration asks to ignore hit time-outs.
    static constexpr int IgnoredTimeoutInSecs = 9999;
    static constexpr int MaxDataLengthValue = 2 * 1024 * 1024;
    static constexpr int DataVersionValue = 1;

    CTcpConnectionRules() = default;
    explicit CTcpConnectionRules(int timeoutInSecs) : _timeoutInSecs(timeoutInSecs) {}

    int TimeoutInSecs() const override { return _timeoutInSecs; }
    int MaxDataLength() const override { return MaxDataLengthValue; }
    int DataVersion() const override { return DataVersionValue; }

private:
    int _timeoutInSecs = DefaultTimeoutInSecs;
};

} // namespace ServerData
