#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target from the worked examples of the program's behaviour.

Run from anywhere; rewrites fuzz/corpus/. The seeds are committed, so this is needed only when
an example is added.
"""
import pathlib
import shutil
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"

# Texts of an entry field: typing, pasting, the three non-numbers, long and tiny numbers.
FIELD_TEXTS = {
    "typed_decimal": "1.5",
    "second_point": "1.5.",
    "leading_minus": "-3",
    "trailing_minus": "3-",
    "comma": "1,5",
    "letter_e": "2e3",
    "pasted_x_minus_5": "x-5",
    "pasted_minus_x5": "-x5",
    "two_points": "1.2.3",
    "minus_alone": "-",
    "point_alone": ".",
    "minus_point": "-.",
    "leading_zeros": "007",
    "point_last": "5.",
    "point_first": ".5",
    "minus_point_five": "-.5",
    "negative_zero": "-0",
    "long_text": "123456.789012",
    "hundreds_of_digits": "9" * 400,
    "below_subnormal": "0." + "0" * 400 + "1",
    "near_largest": "179769313486231570" + "0" * 291,
    # Exact halfway cases, which round to even: 2^-1075 (half the smallest subnormal) and 1 + 2^-53.
    "halfway_below_subnormal": "-" + "0." + str(5**1075).rjust(1075, "0"),
    "halfway_above_one": "1." + str(5**53).rjust(53, "0"),
    "unicode_digits": "1\u00b2\u0663",
    "utf8_before_minus": "\u00e9-5",
}

# Values of the command line as programs print them, and texts that are refused.
COMMAND_VALUES = {
    "exponent": "2e3",
    "point_and_signed_exponent": "2.5E+3",
    "negative_exponent": "1e-05",
    "negative_decimal": "-0.49",
    "decimal_comma": "1,5e-3",
    "typographic_minus": "\u22122",
    "plus_and_space": " +7\u00a0",
    "point_first": ".5e1",
    "long_mantissa": "0.12345678901234567890123",
    "tie_to_even": "9007199254740993",
    "largest_double": "1.7976931348623157e308",
    "beyond_largest": "1.7976931348623159e308",
    "smallest_subnormal": "2.4703282292062328e-324",
    "nearer_zero": "2.4703282292062327e-324",
    "exponent_at_bound": "1" + "0" * 300 + "e-400",
    "exponent_beyond_bound": "1e401",
    "zero_exponent_beyond_bound": "0e-99999999999999999999",
    "letter_between_digits": "1x2",
    "exponent_without_digits": "1e",
    "hexadecimal": "0x10",
    "infinity": "inf",
    "space_inside": "1 000",
}

# The nine values (None: absent) of the worked examples.
VALUE_SETS = {
    "x_squared": (1, 0, 0),
    "minus_x_squared": (-1, 0, 0),
    "two_three_minus_five": (2, 3, -5, 1, -1),
    "minus_two_three_one": (-2, 3, 1),
    "minus_one_one_half": (-1, 1, 0.5),
    "half_minus_one": (0.5, -1, 0),
    "large_and_small": (1234567, 0.00001, -1000000),
    "six_digits_negative_zero": (0.1234567, 2.5, -0.0),
    "all_tangents": (1, -2, -3, 3, -1, 1, -5, 0, -4),
    "tangent_at_zero": (1, 0, 0, 0),
    "point_below_vertex": (1, 0, 0, None, None, 0, -0.25),
    "point_on_curve": (1, 0, 0, None, None, 0, 0),
    "point_inside": (1, 0, 0, None, None, 0, 1),
    "slope_exactly_one": (0.5, 0, 0, 1),
    "downward_with_points": (-1, 0, 0, 1, None, None, None, 0, 1),
    "downward_point_inside": (-1, 0, 0, None, None, None, None, 0, -1),
    "one_coordinate_only": (1, 0, 0, None, None, 2, None, None, 5),
    "decimal_slope": (1.5, -2.5, 0),
    "constant_first": (-0.25, 1, 0),
    "half_constant": (1, 0.5, 0),
    "rounds_to_integer": (2.0000001, 1, 0),
    "rounds_to_one": (1.0000001, 1.0000001, 0),
    "a_zero": (0, 1, 1),
    "a_negative_zero": (-0.0, 1, 1),
    "overflowed_field": (1, float("inf"), 0),
}

# Expressions as the title's derivative receives them, and a few more in the same notation.
EXPRESSIONS = {
    "two_three_minus_five": "2*x**2++3*x+-5",
    "two_minus_three": "2*x**2+-3*x+0",
    "minus_two_three_one": "-2*x**2++3*x++1",
    "minus_one_minus_three": "-1*x**2+-3*x+0",
    "one_zero": "1*x**2+0*x+0",
    "minus_two_zero": "-2*x**2+0*x+0",
    "half_minus_one": "0.5*x**2+-1*x+0",
    "decimals": "1.5*x**2+-2.5*x+0",
    "constant_first": "-0.25*x**2++1*x+0",
    "half_constant": "1*x**2++0.5*x+0",
    "exponent_form": "1.23457e+06*x**2+0*x+0",
    "small_exponent": "1*x**2++1e-05*x+-1e+06",
    "negative_zero_term": "1*x**2+-0*x+-0",
    "largest_double": "1.79769e+308*x**2++4.94066e-324*x+0",
    "parentheses_and_powers": "(x+1)**3*(2.5*x-1)",
    "nested_signs": "--+-x**2*-3",
    # At the facility's bounds: the expression fits, its derivative does not.
    "coefficient_at_digit_bound": "9" * 1000 + "*x**2",
    "power_of_ten_at_bound": "1e10000*x**10",
    # Its derivative, 19,337 characters long, is too much work to read back in one expression.
    "read_back_meets_the_work_bound": "(x+2-1+-1*x**22+-3+x++102.)**35*x+05*x+0",
}


def value_bytes(value):
    if value is None:
        return b"\x80"
    return b"\x02" + struct.pack("<d", float(value))


def write(folder, name, data):
    path = CORPUS / folder
    path.mkdir(parents=True, exist_ok=True)
    (path / name).write_bytes(data)


def main():
    shutil.rmtree(CORPUS, ignore_errors=True)
    for name, text in FIELD_TEXTS.items():
        write("field_text_fuzzer", name, text.encode("utf-8"))
    for name, text in COMMAND_VALUES.items():
        write("command_value_fuzzer", name, text.encode("utf-8"))
    for name, values in VALUE_SETS.items():
        nine = list(values) + [None] * (9 - len(values))
        write("analysis_pipeline_fuzzer", name, b"".join(value_bytes(v) for v in nine))
    for name, text in EXPRESSIONS.items():
        write("derivative_fuzzer", name, text.encode("ascii"))


if __name__ == "__main__":
    main()
