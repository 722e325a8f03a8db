#include "plot/saved_speech.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace orvik {

namespace {

// "delle 10 e 42", "dell'1 e 5", "delle 9": as an Italian says a time of the day.
std::string time_of_day(int hours, int minutes)
{
    std::string said = hours == 1 ? "dell'1" : "delle " + std::to_string(hours);
    if (minutes != 0)
        said += " e " + std::to_string(minutes);
    return said;
}

std::string words_of(std::string name)
{
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '_' || c == '-'; }, ' ');
    name.erase(std::unique(name.begin(), name.end(), [](char a, char b) { return a == ' ' && b == ' '; }), name.end());
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    while (!name.empty() && name.front() == ' ')
        name.erase(name.begin());
    return name;
}

} // namespace

std::string saved_speech(const std::string& file_name)
{
    const size_t dot = file_name.rfind('.');
    const std::string base = dot == std::string::npos || dot == 0 ? file_name : file_name.substr(0, dot);
    std::string format = dot == std::string::npos || dot == 0 ? "" : file_name.substr(dot + 1);
    std::transform(format.begin(), format.end(), format.begin(), [](unsigned char c) { return std::toupper(c); });

    static const std::regex stamped(R"(Orvik_graph_\d{4}_\d\d_\d\d_(\d\d)_(\d\d)_\d\d.*)");
    std::smatch parts;
    std::string said = "Salvato, ";
    if (std::regex_match(base, parts, stamped))
        said += "grafico " + time_of_day(std::stoi(parts[1].str()), std::stoi(parts[2].str()));
    else
        said += words_of(base);
    if (!format.empty() && format != "PNG")
        said += ", " + format;
    return said;
}

} // namespace orvik
