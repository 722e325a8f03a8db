// The pieces of a one-line text a screen reader asks for, at every offset a reader may send.
#include "access/text_boundaries.h"

#include <gtest/gtest.h>
#include <string>

namespace orvik {
namespace {

struct PieceCase {
    std::u16string text;
    TextUnit unit;
    TextSide side;
    int offset;
    TextPiece expected;
};

std::string describe(const PieceCase& c)
{
    return "text of " + std::to_string(c.text.size()) + " unit " + std::to_string(static_cast<int>(c.unit)) + " side " +
           std::to_string(static_cast<int>(c.side)) + " offset " + std::to_string(c.offset);
}

TEST(TextPiece, AnswersEveryUnitAtTheEndsAndBeyond)
{
    using U = TextUnit;
    using S = TextSide;
    const PieceCase table[] = {
        // The word at the end is the last one: where "word left" starts from the end.
        {u"12", U::word, S::at, 2, {0, 2}},
        {u"12", U::word, S::at, -1, {0, 2}},
        {u"12", U::word, S::at, 7, {0, 2}},
        {u"12", U::word, S::at, 0, {0, 2}},
        {u"12", U::word, S::at, -5, {0, 2}},
        {u"12", U::word, S::before, 2, {0, 0}},
        {u"12", U::word, S::after, 2, {2, 2}},
        {u"12", U::word, S::after, 0, {2, 2}},
        {u"12", U::sentence, S::at, 2, {0, 2}},
        {u"12", U::sentence, S::at, -1, {0, 2}},
        {u"12", U::paragraph, S::at, 9, {0, 2}},
        {u"12", U::line, S::before, 2, {0, 0}},
        {u"12", U::whole, S::at, 1, {0, 2}},
        {u"12", U::whole, S::after, 1, {2, 2}},
        {u"12", U::character, S::at, 0, {0, 1}},
        {u"12", U::character, S::at, 2, {2, 2}},
        {u"12", U::character, S::at, -1, {2, 2}},
        {u"12", U::character, S::before, 2, {1, 2}},
        {u"12", U::character, S::before, -1, {1, 2}},
        {u"12", U::character, S::before, 0, {0, 0}},
        {u"12", U::character, S::after, 0, {1, 2}},
        {u"12", U::character, S::after, 1, {2, 2}},
        {u"12", U::character, S::after, 3, {2, 2}},
        // An empty field has nothing anywhere.
        {u"", U::word, S::at, -1, {0, 0}},
        {u"", U::word, S::at, 0, {0, 0}},
        {u"", U::sentence, S::before, 3, {0, 0}},
        {u"", U::character, S::after, 0, {0, 0}},
        {u"", U::whole, S::at, 0, {0, 0}},
        // A number with its sign and point is one word.
        {u"-1.5", U::word, S::at, 4, {0, 4}},
        {u"-1.5", U::word, S::at, 2, {0, 4}},
        {u"-1.5", U::word, S::at, -1, {0, 4}},
        {u"-1.5", U::sentence, S::at, 4, {0, 4}},
        {u"-1.5", U::character, S::at, 3, {3, 4}},
        // A word keeps the spaces after it.
        {u"1 2", U::word, S::at, 0, {0, 2}},
        {u"1 2", U::word, S::at, 1, {0, 2}},
        {u"1 2", U::word, S::at, 2, {2, 3}},
        {u"1 2", U::word, S::at, 3, {2, 3}},
        {u"1 2", U::word, S::at, -1, {2, 3}},
        {u"1 2", U::word, S::before, 3, {0, 2}},
        {u"1 2", U::word, S::before, 2, {0, 2}},
        {u"1 2", U::word, S::before, 1, {0, 0}},
        {u"1 2", U::word, S::after, 0, {2, 3}},
        {u"1 2", U::word, S::after, -1, {3, 3}},
        {u"1 2", U::line, S::at, 3, {0, 3}},
        // Spaces before the first word are a piece of their own.
        {u"  7", U::word, S::at, 0, {0, 2}},
        {u"  7", U::word, S::at, 2, {2, 3}},
        {u"  7", U::word, S::before, 2, {0, 2}},
    };
    for (const PieceCase& c : table)
        EXPECT_EQ(text_piece(c.text, c.unit, c.side, c.offset), c.expected) << describe(c);
}

// Whatever is asked, the answer lies inside the text and ends no earlier than it starts.
TEST(TextPiece, EveryAnswerLiesInsideTheText)
{
    for (const std::u16string text : {u"", u"1", u"12", u"-1.5", u"1 2", u" ", u"a  b ", u"1e-3 4"}) {
        const int length = static_cast<int>(text.size());
        for (int unit = 0; unit <= static_cast<int>(TextUnit::whole); ++unit)
            for (TextSide side : {TextSide::at, TextSide::before, TextSide::after})
                for (int offset = -3; offset <= length + 3; ++offset) {
                    const TextPiece piece = text_piece(text, static_cast<TextUnit>(unit), side, offset);
                    EXPECT_LE(0, piece.start);
                    EXPECT_LE(piece.start, piece.end);
                    EXPECT_LE(piece.end, length);
                }
    }
}

} // namespace
} // namespace orvik
