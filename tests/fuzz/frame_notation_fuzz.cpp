// Reads any text as a line of frame values: either values that an entry can
// hold, which their short writing gives back, or a short reason and none.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/anim_table.h"
#include "data/frame_notation.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cadrelle;
    using namespace cadrelle::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FrameNotation notation = parseFrameNotation(text);
    if (!notation.valid()) {
        check(notation.values.empty(), "a refused text gives no values");
        check(notation.error.size() <= 100, "the reason fits a line whatever the text's length");
        return 0;
    }
    check(notation.values.size() <= static_cast<std::size_t>(FrameSlots), "no more values than an entry holds");
    for (const int value : notation.values)
        check(value >= LowestFrameValue && value <= HighestFrameValue, "every value fits a frame slot");
    const FrameNotation again = parseFrameNotation(writeFrameNotation(notation.values));
    check(again.valid() && again.values == notation.values, "the short writing reads back as the same values");
    return 0;
}
