/*
 * Builds the page's https address by putting the host before a fixed path.
 */
#include "webview/info_address.h"

namespace orvik {

std::string info_page_address(const std::string& host)
{
    if (host.empty())
        return {};
    return "https://" + host + "/software/orvik/orvik_prg.php";
}

} // namespace orvik
