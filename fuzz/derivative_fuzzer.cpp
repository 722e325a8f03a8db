// Any text through the derivative unit: it gives a derivative text or the documented
// std::invalid_argument, never another exception.
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

#include "analysis/derivative.h"
#include "analysis/polynomial_derivative.h"
#include "analysis/polynomial_parser.h"
#include "fuzz/check.h"
#include "fuzz/read_back.h"

namespace orvik::fuzz {
namespace {

// A long derivative text may, when read back, meet the bound on the work of one expression (every
// term is one more sum over all earlier ones, its coefficients of many digits): then only that bound
// may stop it. How long a text must be for that is not a length but what its terms hold, so a length
// cannot stand for it ("(x+2-1+-1*x**22+-3+x++102.)**35*x+05*x+0" gives one of 19,337 characters that
// meets it); up to this length none can.
constexpr std::size_t longest_text_within_the_work_bound = 4'000;

bool meets_the_work_bound(const std::string& derivative, const std::invalid_argument& e)
{
    return derivative.size() > longest_text_within_the_work_bound &&
           std::string(e.what()).find("expression too large to expand") != std::string::npos;
}

// "position N (counting from 1): ...", N within the text or just after its end.
void check_failure_message(const std::string& expression, const std::string& message)
{
    const std::string detail = "expression " + escaped(expression) + " message " + escaped(message);
    const std::string prefix = "position ";
    const bool names_position = message.compare(0, prefix.size(), prefix) == 0 && message.size() > prefix.size() &&
                                message[prefix.size()] >= '1' && message[prefix.size()] <= '9';
    require(names_position, "a failure names its position", detail);
    std::size_t digits = 0;
    const unsigned long position = std::stoul(message.substr(prefix.size()), &digits);
    require(digits > 0 && position >= 1 && position <= expression.size() + 1, "the position lies within the text", detail);
}

void check_result(const std::string& expression, const std::string& derivative)
{
    const std::string detail = "expression " + escaped(expression) + " derivative " + escaped(derivative);
    require(derivative.find('*') == std::string::npos, "no \"*\" is left in a derivative text", detail);
    Polynomial read;
    try {
        read = read_back(derivative);
    } catch (const std::invalid_argument& e) {
        if (meets_the_work_bound(derivative, e))
            return;
        fail("a derivative text reads back", detail + ": " + e.what());
    }
    require(read == differentiate(parse_polynomial(expression)), "a derivative text reads back as the derivative", detail);
}

void check_derivative(const std::string& expression)
{
    std::string derivative;
    try {
        derivative = Orvik_der::deriv(expression);
    } catch (const std::invalid_argument& e) {
        check_failure_message(expression, e.what());
        return;
    }
    check_result(expression, derivative);
}

} // namespace
} // namespace orvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvik;
    const std::string expression(reinterpret_cast<const char*>(data), size);
    try {
        fuzz::check_derivative(expression);
    } catch (const std::exception& e) {
        fuzz::fail("deriv throws nothing but std::invalid_argument", "expression " + fuzz::escaped(expression) + ": " + e.what());
    } catch (...) {
        fuzz::fail("deriv throws nothing but std::invalid_argument",
                   "expression " + fuzz::escaped(expression) + ": an exception of unknown type");
    }
    return 0;
}
