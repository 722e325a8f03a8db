#pragma once
#include <string_view>

namespace orvik {

// The units a screen reader asks a text for: a character, a word, a sentence, a paragraph, a line,
// or the whole text.
enum class TextUnit { character, word, sentence, paragraph, line, whole };

// Which piece, relative to the one holding the offset.
enum class TextSide { at, before, after };

// A piece of a text as the half-open range [start, end); an empty piece has start == end.
struct TextPiece {
    int start = 0;
    int end = 0;
    bool operator==(const TextPiece&) const = default;
};

// The piece of a one-line text (UTF-16, as the toolkit holds it) a screen reader asks for: the unit at
// an offset, or the one before or after it. Every offset has an answer: −1 stands for the end of the
// text, an offset past either end is read as that end, and at the end a word or a line is the last
// one, where the reader's "word left" begins. A word is a run of characters other than spaces with
// the spaces after it; a one-line text is a single sentence, paragraph and line. Nothing before the
// first piece or after the last gives an empty piece at that end.
TextPiece text_piece(std::u16string_view text, TextUnit unit, TextSide side, int offset);

} // namespace orvik
