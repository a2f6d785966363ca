#include "window/entry_search.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/ansi_text.h"

namespace cadrelle {
namespace {

// Each byte of the game's code page stands for one UTF-16 unit, so a name is
// compared byte by byte through a table: the list's own conversion, and for
// a search that ignores case the unit's simple case folding, as QString's
// case-insensitive comparison folds.
using UnitTable = std::array<char16_t, 256>;

const NameSlot NoName{};

UnitTable makeUnitTable(bool folded)
{
    UnitTable units{};
    for (int byte = 1; byte < 256; ++byte) {
        const QChar unit = QString::fromStdString(ansiToUtf8(std::string(1, static_cast<char>(byte)))).at(0);
        units[static_cast<std::size_t>(byte)] = (folded ? unit.toCaseFolded() : unit).unicode();
    }
    return units;
}

const UnitTable& unitTable(bool matchCase)
{
    static const UnitTable shown = makeUnitTable(false);
    static const UnitTable folded = makeUnitTable(true);
    return matchCase ? shown : folded;
}

// Matches a name slot's bytes against the text, without measuring the name
// first: a zero byte ends the name, and maps to the unit 0, which the text
// never holds (a text holding it matches no name at all).
class NameMatcher {
public:
    NameMatcher(const QString& text, bool matchCase)
        : units_(unitTable(matchCase)), text_((matchCase ? text : text.toCaseFolded()).toStdU16String()),
          fitsNoName_(text_.size() > NameSize || text_.find(u'\0') != std::u16string::npos)
    {
    }

    bool matches(const NameSlot& name) const
    {
        if (text_.empty())
            return true;
        if (fitsNoName_)
            return false;
        for (std::size_t start = 0; start + text_.size() <= name.size() && name[start] != 0; ++start)
            if (matchesAt(name, start))
                return true;
        return false;
    }

private:
    bool matchesAt(const NameSlot& name, std::size_t start) const
    {
        for (std::size_t i = 0; i < text_.size(); ++i)
            if (units_[name[start + i]] != text_[i])
                return false;
        return true;
    }

    const UnitTable& units_;
    std::u16string text_;
    bool fitsNoName_;
};

bool isAnimated(const AnimTable& table, int entry)
{
    return entry < table.entryCount() && isAnimated(table.entry(entry));
}

} // namespace

std::optional<int> findEntry(const FindRequest& request, int from, const SearchedLines& lines)
{
    const int count = lines.lineCount;
    if (count <= 0)
        return std::nullopt;
    const NameMatcher matcher(request.text, request.matchCase);
    // Before the first line going down is the last one; going up, the first.
    int line = from >= 0 && from < count ? from : (request.down ? count - 1 : 0);
    for (int looked = 0; looked < count; ++looked) {
        if (request.down)
            line = line + 1 == count ? 0 : line + 1;
        else
            line = line == 0 ? count - 1 : line - 1;
        if (request.animatedOnly && !isAnimated(lines.table, line))
            continue;
        if (matcher.matches(line < lines.names.slotCount() ? lines.names.slot(line) : NoName))
            return line;
    }
    return std::nullopt;
}

} // namespace cadrelle
