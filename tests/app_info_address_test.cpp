// The address of the information page shown by "Apri Browser".
#include "webview/info_address.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(InfoAddress, NoHostGivesNoAddress)
{
    EXPECT_EQ(info_page_address(""), "");
}

TEST(InfoAddress, HostGivesTheSecurePagePath)
{
    EXPECT_EQ(info_page_address("www.example.org"), "https://www.example.org/software/orvik/orvik_prg.php");
    EXPECT_EQ(info_page_address("localhost:8443"), "https://localhost:8443/software/orvik/orvik_prg.php");
}

} // namespace
} // namespace orvik
