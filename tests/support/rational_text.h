#pragma once
#include <gmpxx.h>
#include <optional>

#include "analysis/exact_number.h"

namespace orvik::testing {

// A decimal ("-0.5") or a fraction ("-1/12") as the exact rational it names.
inline mpq_class rational_of(const char* text)
{
    if (const std::optional<mpq_class> decimal = exact_of_text(text))
        return *decimal;
    mpq_class value(text);
    value.canonicalize();
    return value;
}

} // namespace orvik::testing
