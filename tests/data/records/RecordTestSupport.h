#pragma once

#include "data/net/WireFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ServerData::RecordTests
{

/// The type text of a record class.
inline std::string TypeOf(std::string_view className)
{
    return "\"$type\":\"" + WireTypeName(className) + "\"";
}

/// The value writes exactly as expected, and what is read from that text writes the same again.
template <class T>
void ExpectWire(const T& value, const std::string& expected)
{
    EXPECT_EQ(WriteWireText(value), expected);
    EXPECT_EQ(WriteWireText(ReadWireText<T>(expected)), expected);
}

} // namespace ServerData::RecordTests
