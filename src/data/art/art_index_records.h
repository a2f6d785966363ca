#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/read_file.h"

namespace cadrelle {

// Where a picture's bytes lie, as an artidx.mul record or a verdata.mul patch
// gives it.
struct ArtRecord {
    static constexpr std::uint32_t NoOffset = 0xFFFFFFFF;

    std::uint32_t offset = NoOffset;
    std::uint32_t length = 0;

    bool holdsPicture() const { return offset != NoOffset && length != 0; }
};

inline constexpr std::uint64_t ArtIndexRecordBytes = 12; // offset, length, an extra number

// Present: the index holds the record. Absent: the index ends before it.
// Unreadable: the index ends inside it, or reading it failed.
enum class RecordState { Present, Absent, Unreadable };

struct IndexRecord {
    RecordState state = RecordState::Absent;
    ArtRecord record;
};

// The records of the asked indices (ascending) of artidx.mul, read with few
// positioned reads: indices that lie close together come in one read.
std::vector<IndexRecord> readIndexRecords(const ReadFile& index, std::span<const std::uint64_t> indices);

} // namespace cadrelle
