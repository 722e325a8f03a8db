#pragma once
#include <string>

namespace orvik {

// The address of the information page on the given host; empty when no host is set.
std::string info_page_address(const std::string& host);

} // namespace orvik
