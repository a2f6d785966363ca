#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "data/anim_table.h"

namespace cadrelle {

namespace entry_bytes {

inline const std::uint8_t* bytesOf(const AnimEntry& entry)
{
    return reinterpret_cast<const std::uint8_t*>(&entry);
}

// Frames are signed, the other fields not.
inline int valueAt(const AnimEntry& entry, std::size_t at)
{
    const std::uint8_t byte = bytesOf(entry)[at];
    return at < FrameSlots ? int{static_cast<std::int8_t>(byte)} : int{byte};
}

inline std::string fieldAt(std::size_t at)
{
    switch (at) {
    case offsetof(AnimEntry, Byte64): return "Byte64";
    case offsetof(AnimEntry, FrameCount): return "FrameCount";
    case offsetof(AnimEntry, FrameInterval): return "FrameInterval";
    case offsetof(AnimEntry, Byte67): return "Byte67";
    default: return "frame " + std::to_string(at);
    }
}

} // namespace entry_bytes

// An entry as its fields, so that a failing comparison shows values, not "68-byte object".
inline void PrintTo(const AnimEntry& entry, std::ostream* out)
{
    *out << "{count " << int{entry.FrameCount} << ", interval " << int{entry.FrameInterval} << ", frames";
    for (const std::int8_t frame : entry.FrameOffsets)
        *out << ' ' << int{frame};
    *out << ", byte64 " << int{entry.Byte64} << ", byte67 " << int{entry.Byte67} << '}';
}

// All 68 bytes the same; a mismatch names each byte that differs.
MATCHER_P(SameBytesAs, expected, "holds the same 68 bytes")
{
    const AnimEntry& wanted = expected;
    if (std::memcmp(&arg, &wanted, sizeof(AnimEntry)) == 0)
        return true;
    const char* separator = "";
    for (std::size_t at = 0; at < sizeof(AnimEntry); ++at) {
        const int got = entry_bytes::valueAt(arg, at);
        const int want = entry_bytes::valueAt(wanted, at);
        if (got != want) {
            *result_listener << separator << entry_bytes::fieldAt(at) << " is " << got << ", expected " << want;
            separator = "; ";
        }
    }
    return false;
}

} // namespace cadrelle
