// The texts a voice says, made from the texts shown.
#include "access/speech_text.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Each row pairs a text as drawn with the words expected of it. One loop puts both through
// speech_text: the shown text has to become the spoken one, and the spoken one has to come back
// unchanged.
struct Spoken {
    const char* shown;
    const char* said;
};

TEST(SpeechText, SaysNumbersTheItalianWayAndSymbolsInWords)
{
    const Spoken table[] = {
        {"1.00", "1"},
        {"-3.5", "meno 3,5"},
        {"\u22123.50", "meno 3,5"},
        {"-4.25", "meno 4,25"},
        {"0.05", "0,05"},
        {"12", "12"},
        {"-10.00", "meno 10"},
        {"meno 3,5", "meno 3,5"},
        {"(-4.00 ; 1.00)", "(meno 4; 1)"},
        {"(1,25; 2)", "(1,25; 2)"},
        {"V(1.00; \u22124.00)", "V(1; meno 4)"},
        {"y = x\u00b2 \u2212 2x \u2212 3", "y uguale x al quadrato meno 2 x meno 3"},
        {"b\u00b2 \u2212 4ac", "b al quadrato meno 4 a c"},
        {"Dy = 2.00x + 1.50", "Dy uguale 2 x pi\u00f9 1,5"},
        {"2 \u00b7 3", "2 per 3"},
        {"y\u2032 = 0", "y primo uguale 0"},
        {"x\u2081 + x\u2082", "x uno pi\u00f9 x due"},
        {"\u0394 > 0 \u21d2 due soluzioni", "delta maggiore di 0 quindi due soluzioni"},
        {"\u2212b/2a", "meno b fratto 2 a"},
        {"x = \u2212b \u00b1 \u221a\u0394", "x uguale meno b pi\u00f9 o meno radice di delta"},
        {"To1: y = 4.00x \u2212 12.00", "To1: y uguale 4 x meno 12"},
        {"Tp1(2): y = 0.00x", "Tp1(2): y uguale 0 x"},
        {"Xo1", "Xo1"},
        {"Grafico della parabola", "Grafico della parabola"},
        {"2 di 4", "2 di 4"},
        {"Salvato, grafico dell'1 e 5", "Salvato, grafico dell'1 e 5"},
        {"", ""},
    };
    for (const Spoken& row : table) {
        EXPECT_EQ(speech_text(row.shown), row.said) << row.shown;
        // Said again, a spoken text stays as it is.
        EXPECT_EQ(speech_text(row.said), row.said) << row.said;
    }
}

} // namespace
} // namespace orvik
