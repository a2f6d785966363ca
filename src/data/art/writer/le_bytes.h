/*
 * Little-endian writers. putLe overwrites size bytes at an offset that must already lie inside the
 * vector. appendLe grows the vector first and then puts the value into the new bytes. The
 * fixed-width wrappers only choose 2, 4 or 8.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cadrelle {

using Bytes = std::vector<std::uint8_t>;

// Numbers as the game's files store them, appended or put in place.
inline void putLe(Bytes& bytes, std::size_t at, std::uint64_t value, std::size_t size)
{
    // Byte i takes bits 8i to 8i+7, the lowest first, so 0x1234 in 2 bytes becomes 34 12. Bits
    // beyond size bytes are dropped.
    for (std::size_t i = 0; i < size; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void appendLe(Bytes& bytes, std::uint64_t value, std::size_t size)
{
    bytes.resize(bytes.size() + size);
    // The offset is taken after the resize: the start of the bytes just added.
    putLe(bytes, bytes.size() - size, value, size);
}

inline void appendLe16(Bytes& bytes, std::uint16_t value)
{
    appendLe(bytes, value, 2);
}
inline void appendLe32(Bytes& bytes, std::uint32_t value)
{
    appendLe(bytes, value, 4);
}
inline void appendLe64(Bytes& bytes, std::uint64_t value)
{
    appendLe(bytes, value, 8);
}
inline void putLe16(Bytes& bytes, std::size_t at, std::uint16_t value)
{
    putLe(bytes, at, value, 2);
}
inline void putLe32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    putLe(bytes, at, value, 4);
}
inline void putLe64(Bytes& bytes, std::size_t at, std::uint64_t value)
{
    putLe(bytes, at, value, 8);
}

} // namespace cadrelle
