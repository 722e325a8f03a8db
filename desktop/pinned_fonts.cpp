#include "desktop/pinned_fonts.h"
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace orvik {
namespace {

// Installed, the program is in bin/ and the file in share/orvik/ of the same prefix; in the build tree
// every program is in bin/ and the build puts the file in share/orvik/ beside it.
std::filesystem::path fonts_file()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return program.parent_path().parent_path() / "share" / "orvik" / "fonts.conf";
}

} // namespace

void pin_fonts()
{
    const std::filesystem::path file = fonts_file();
    std::error_code error;
    if (!file.empty() && std::filesystem::is_regular_file(file, error))
        setenv("FONTCONFIG_FILE", file.c_str(), 1);
}

} // namespace orvik
