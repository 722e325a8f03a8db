// The title's short labels in words for a voice, where an item of a line begins and nowhere else.
#include "plot/title_speech.h"

#include <gtest/gtest.h>

#include "support/qstring_printing.h"

namespace orvik {
namespace {

TEST(TitleSpeech, SaysEachLabelInWords)
{
    const std::pair<QString, QString> table[] = {
        {"y = x\u00b2, Dy = 2x, V(1.00; -4.00), F(1.00; -3.75), asse x = 1.00, dir y = -4.25",
         "y = x\u00b2, derivata y\u2032 = 2x, vertice (1.00; -4.00), fuoco (1.00; -3.75), asse x = 1.00, "
         "direttrice y = -4.25"},
        {"To1: y = 4.00x, To2: y = -4.00x", "tangente in Xo1: y = 4.00x, tangente in Xo2: y = -4.00x"},
        {"Tp1(1): y = 1, Tp1(2): y = 2, Tp2(1): y = 3, Tp2(2): y = 4",
         "prima tangente da P1: y = 1, seconda tangente da P1: y = 2, prima tangente da P2: y = 3, "
         "seconda tangente da P2: y = 4"},
        {"To1:, To2:", "tangente in Xo1:, tangente in Xo2:"}, // no tangents asked for
        {"y = 2V(x)", "y = 2V(x)"},                           // not at an item's start
        {"", ""},
    };
    for (const auto& [shown, said] : table)
        EXPECT_EQ(title_speech(QString::fromUtf8(shown.toUtf8())), said) << shown.toStdString();
}

} // namespace
} // namespace orvik
