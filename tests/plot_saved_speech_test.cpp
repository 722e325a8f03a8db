// What a voice says of a saved file: short, by the time Orvik named it after, without underscores.
#include "plot/saved_speech.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Pairs a file name with the whole sentence expected for it; the loop below compares the two
// exactly, so commas and spaces count.
struct SavedCase {
    const char* file_name;
    const char* said;
};

TEST(SavedSpeech, SaysTheTimeOfAStampedNameAndTheWordsOfAnyOther)
{
    // Only hour and minute of a stamp are said: 10_42_13 gives "10 e 42", 09_00_59 just "9", and
    // hour 01 takes "dell'". One bad digit, as in "0x", makes the name ordinary words. PDF and SVG
    // are named, png is not.
    const SavedCase table[] = {
        {"Orvik_graph_2027_01_04_10_42_13.png", "Salvato, grafico delle 10 e 42"},
        {"Orvik_graph_2027_01_04_01_05_00.png", "Salvato, grafico dell'1 e 5"},
        {"Orvik_graph_2027_01_04_09_00_59.pdf", "Salvato, grafico delle 9, PDF"},
        {"Orvik_graph_2027_01_04_23_59_59.svg", "Salvato, grafico delle 23 e 59, SVG"},
        {"compito_di_Anna.png", "Salvato, compito di Anna"},
        {"verifica--2b.PDF", "Salvato, verifica 2b, PDF"},
        {"senza estensione", "Salvato, senza estensione"},
        {"Orvik_graph_2027_01_04_10_42_13(2).png", "Salvato, grafico delle 10 e 42"},
        {"Orvik_graph_2027_01_0x_10_42_13.png", "Salvato, Orvik graph 2027 01 0x 10 42 13"},
    };
    for (const SavedCase& row : table)
        EXPECT_EQ(saved_speech(row.file_name), row.said) << row.file_name;
}

} // namespace
} // namespace orvik
