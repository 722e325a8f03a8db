// Entry point for GoogleTest binaries that drive real Qt widgets.
#include <QApplication>
#include <gtest/gtest.h>

#include "desktop/pinned_fonts.h"

int main(int argc, char** argv)
{
    // The faces the program itself is laid out with, so pictures compare the same on every machine.
    orvik::pin_fonts();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
