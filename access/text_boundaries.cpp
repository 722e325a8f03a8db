#include "access/text_boundaries.h"

#include <algorithm>

namespace orvik {

namespace {

bool is_space(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\u00a0';
}

// The piece holding the character at `at` (0 <= at < length).
TextPiece piece_holding(std::u16string_view text, TextUnit unit, int at)
{
    const int length = static_cast<int>(text.size());
    if (unit == TextUnit::character)
        return {at, at + 1};
    if (unit != TextUnit::word)
        return {0, length};
    // Spaces before the first word are a piece of their own; any later space belongs to the word before it.
    int start = at;
    while (start > 0 && is_space(text[static_cast<size_t>(start)]))
        --start;
    if (is_space(text[static_cast<size_t>(start)])) {
        int end = 0;
        while (end < length && is_space(text[static_cast<size_t>(end)]))
            ++end;
        return {0, end};
    }
    while (start > 0 && !is_space(text[static_cast<size_t>(start - 1)]))
        --start;
    int end = start;
    while (end < length && !is_space(text[static_cast<size_t>(end)]))
        ++end;
    while (end < length && is_space(text[static_cast<size_t>(end)]))
        ++end;
    return {start, end};
}

} // namespace

TextPiece text_piece(std::u16string_view text, TextUnit unit, TextSide side, int offset)
{
    const int length = static_cast<int>(text.size());
    if (length == 0)
        return {};
    offset = offset == -1 ? length : std::clamp(offset, 0, length);
    // At the end, a character is no more; a longer unit is the last one, as it is just before the end.
    if (offset == length && unit == TextUnit::character && side != TextSide::before)
        return {length, length};
    const TextPiece here = piece_holding(text, unit, std::min(offset, length - 1));
    switch (side) {
        case TextSide::at: return here;
        case TextSide::before:
            if (unit == TextUnit::character)
                return offset == 0 ? TextPiece{0, 0} : TextPiece{offset - 1, offset};
            return here.start == 0 ? TextPiece{0, 0} : piece_holding(text, unit, here.start - 1);
        case TextSide::after:
            return here.end == length ? TextPiece{length, length} : piece_holding(text, unit, here.end);
    }
    return {};
}

} // namespace orvik
