#pragma once
#include <string>
#include <string_view>

namespace orvik {

// A text as an Italian voice should say it, made from the text as shown (UTF-8 in and out): numbers
// with a decimal comma and without the zeros that end their decimals ("−3.50" says "meno 3,5"), the
// signs and symbols in words ("−" meno, "+" più, "=" uguale, "·" per, "/" fratto, "⇒" quindi, "±" più
// o meno, "√" radice di, "Δ" delta, "²" al quadrato), primes ("y′" y primo) and subscripts ("x₁" x uno)
// spoken, and a number's letters apart ("4ac" says "4 a c"). Speech synthesisers read "1.00" as "1
// .00" and "−3.5" as "meno 3 5"; the shown texts keep their own form.
std::string speech_text(std::string_view shown);

} // namespace orvik
