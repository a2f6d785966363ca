// Reads any bytes as an animation patch. A text is refused with a
// PatchError whose message is printable ASCII, always when it holds a NUL,
// or read into entries in ascending order, each number once, none past FFFF;
// what was read, written again, reads back the same and writes the same text;
// applied to a table, the patch is refused whole when an entry lies past the
// table's end, and otherwise leaves each of its entries holding the patch's bytes.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "data/anim_patch.h"
#include "data/anim_transfer.h"
#include "fuzz/fuzz_check.h"

namespace cadrelle::fuzz {
namespace {

bool sameEntries(const AnimPatch& a, const AnimPatch& b)
{
    return std::ranges::equal(a.entries, b.entries, [](const PatchEntry& x, const PatchEntry& y) {
        return x.entry == y.entry && x.name == y.name && std::memcmp(&x.values, &y.values, sizeof x.values) == 0;
    });
}

bool wellFormed(const AnimPatch& patch)
{
    for (std::size_t i = 0; i < patch.entries.size(); ++i) {
        const int entry = patch.entries[i].entry;
        if (entry < 0 || entry >= MaxEntryCount || (i > 0 && patch.entries[i - 1].entry >= entry))
            return false;
    }
    return true;
}

// A classic table of zero entries, kept across inputs, as the window keeps its table.
AnimTable& classicTable()
{
    static const auto table = [] {
        auto made = std::make_unique<AnimTable>();
        made->ensureEntries();
        return made;
    }();
    return *table;
}

void checkApply(const AnimPatch& patch)
{
    AnimTable& table = classicTable();
    const bool fits = patch.entries.empty() || patch.entries.back().entry < table.entryCount();
    const AnimTable before = table;
    try {
        applyPatch(patch, table);
    } catch (const PatchError&) {
        check(!fits, "a patch whose entries all lie in the table is applied");
        check(std::memcmp(&before.entry(0), &table.entry(0), ClassicEntryCount * sizeof(AnimEntry)) == 0,
              "a refused patch changes nothing");
        return;
    }
    check(fits, "a patch with an entry past the table's end is refused");
    for (const PatchEntry& entry : patch.entries)
        check(std::memcmp(&table.entry(entry.entry), &entry.values, sizeof(AnimEntry)) == 0,
              "an applied entry holds the patch's bytes");
    for (const PatchEntry& entry : patch.entries)
        table.entry(entry.entry) = before.entry(entry.entry);
}

} // namespace
} // namespace cadrelle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cadrelle;
    using namespace cadrelle::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    AnimPatch patch;
    try {
        patch = readAnimPatch(text);
    } catch (const PatchError& error) {
        check(!error.message().empty(), "a refusal says why");
        check(std::ranges::all_of(error.message(), [](char c) { return c >= ' ' && c <= '~'; }),
              "a refusal shows no byte of the text unescaped");
        return 0;
    }
    check(text.find('\0') == std::string_view::npos, "no text with a NUL in it is read");
    check(wellFormed(patch), "entries come in ascending order, each once, within FFFF");
    const std::string written = writeAnimPatch(patch);
    const AnimPatch reread = readAnimPatch(written);
    check(sameEntries(patch, reread), "a written patch reads back the same");
    check(writeAnimPatch(reread) == written, "writing is the same every time");
    checkApply(patch);
    return 0;
}
