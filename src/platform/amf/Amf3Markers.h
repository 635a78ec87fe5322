/*
 * Names the type markers that open AMF3 values and the limits of the integer marker. The numbers
 * belong to the wire format, so changing one breaks the exchange with existing data.
 */
#pragma once

#include <cstdint>

namespace platform::amf::amf3 {

// AMF0 numbers its markers differently: 0x05 is a double here but null in Amf0Reader.
inline constexpr std::uint8_t kUndefined = 0x00;
inline constexpr std::uint8_t kNull = 0x01;
// The two booleans are whole values in themselves, with no byte after the marker.
inline constexpr std::uint8_t kFalse = 0x02;
inline constexpr std::uint8_t kTrue = 0x03;
inline constexpr std::uint8_t kInteger = 0x04;
inline constexpr std::uint8_t kDouble = 0x05;
inline constexpr std::uint8_t kString = 0x06;
inline constexpr std::uint8_t kXmlDoc = 0x07;
inline constexpr std::uint8_t kDate = 0x08;
inline constexpr std::uint8_t kArray = 0x09;
inline constexpr std::uint8_t kObject = 0x0A;
inline constexpr std::uint8_t kXml = 0x0B;
inline constexpr std::uint8_t kByteArray = 0x0C;
inline constexpr std::uint8_t kVectorInt = 0x0D;
inline constexpr std::uint8_t kVectorUint = 0x0E;
inline constexpr std::uint8_t kVectorDouble = 0x0F;
inline constexpr std::uint8_t kVectorObject = 0x10;
inline constexpr std::uint8_t kDictionary = 0x11;

// Signed range of the integer marker; values outside are written as doubles.
inline constexpr std::int64_t kIntMin = -(std::int64_t(1) << 28);
// The range is that of 29 bits with sign, -268435456 to 268435455.
inline constexpr std::int64_t kIntMax = (std::int64_t(1) << 28) - 1;

}  // namespace platform::amf::amf3
