#include "desktop/pinned_fonts.h"
#include <cstdlib>
#include <fontconfig/fontconfig.h>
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

// The configuration made from the file, as fontconfig's own start would make it, but for one thing:
// that start also reads every template of the system's configuration folder (conf.avail), for the
// descriptions its listing tool shows and no rule of any program, which costs as much as reading the
// configuration itself. Made current, it is what the toolkit finds; should it fail, the toolkit's
// start reads the file as before.
void load_configuration(const std::filesystem::path& file)
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    const auto* name = reinterpret_cast<const FcChar8*>(file.c_str());
    if (FcConfigParseAndLoad(config, name, FcTrue) && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config); // holds a reference of its own
    FcConfigDestroy(config);
}

} // namespace

void pin_fonts()
{
    const std::filesystem::path file = fonts_file();
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error))
        return;
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
    // Only fontconfig's own start reads its debugging switch: asked for its output, it starts so.
    if (!std::getenv("FC_DEBUG"))
        load_configuration(file);
}

} // namespace orvik
