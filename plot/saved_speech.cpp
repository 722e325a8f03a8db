/*
 * Turns a saved file's name into a short Italian sentence. The name is split at its last dot; the
 * base is spoken as a time when it carries the Orvik stamp and as plain words otherwise, and the
 * extension follows unless it is PNG or absent. So "compito_di_Anna.pdf" gives "Salvato, compito
 * di Anna, PDF".
 */
#include "plot/saved_speech.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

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

// The hours and minutes of a name Orvik made from the time, "Orvik_graph_YYYY_MM_DD_hh_mm_ss…".
std::optional<std::pair<int, int>> stamped_time(std::string_view base)
{
    constexpr std::string_view prefix = "Orvik_graph_";
    constexpr std::string_view stamp = "dddd_dd_dd_dd_dd_dd";
    // The length is checked here so that the loop below can index every position of the stamp;
    // text after the stamp is ignored.
    if (base.substr(0, prefix.size()) != prefix || base.size() < prefix.size() + stamp.size())
        return std::nullopt;
    const std::string_view digits = base.substr(prefix.size(), stamp.size());
    for (size_t i = 0; i < stamp.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(digits[i])) != 0;
        if (stamp[i] == 'd' ? !digit : digits[i] != '_')
            return std::nullopt;
    }
    // Offsets into the stamp: in "2027_01_04_10_42_13" the hour starts at 11 and the minutes at
    // 14, giving 10 and 42.
    auto two = [&digits](size_t at) { return (digits[at] - '0') * 10 + (digits[at + 1] - '0'); };
    return std::pair{two(11), two(14)};
}

std::string words_of(std::string name)
{
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '_' || c == '-'; }, ' ');
    // Collapses runs of spaces, so "a_-_b" ends as "a b".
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
    // A dot at position 0 starts no extension: ".png" stays whole as the base, with an empty
    // format.
    const std::string base = dot == std::string::npos || dot == 0 ? file_name : file_name.substr(0, dot);
    std::string format = dot == std::string::npos || dot == 0 ? "" : file_name.substr(dot + 1);
    std::transform(format.begin(), format.end(), format.begin(), [](unsigned char c) { return std::toupper(c); });

    std::string said = "Salvato, ";
    if (const auto time = stamped_time(base))
        said += "grafico " + time_of_day(time->first, time->second);
    else
        said += words_of(base);
    if (!format.empty() && format != "PNG")
        said += ", " + format;
    return said;
}

} // namespace orvik
