#include "analysis/simplified_surd.h"

#include "analysis/exact_number.h"

namespace orvik {

namespace {

std::size_t digit_count(const mpz_class& n)
{
    return mpz_class(abs(n)).get_str().size();
}

mpz_class cube_root(const mpz_class& n)
{
    mpz_class root;
    mpz_root(root.get_mpz_t(), n.get_mpz_t(), 3);
    return root;
}

// Nothing more to divide out of 1 or of a prime. A wrong "probably prime" would only leave a square
// factor under the root, never make the value wrong.
bool settled(const mpz_class& n)
{
    return n == 1 || mpz_probab_prime_p(n.get_mpz_t(), 25) != 0;
}

// The sheet writes the same root many times over (a slope, its intercept, their line), and trial
// division of a twenty-digit number can take milliseconds: the last split is kept.
SquareSplit split_square_once(const mpz_class& n)
{
    thread_local mpz_class last_n = 0;
    thread_local SquareSplit last_split{1, 1};
    if (n != last_n) {
        last_split = split_square(n);
        last_n = n;
    }
    return last_split;
}

} // namespace

// Every prime d with d³ ≤ n is divided out; what is left has at most two prime factors, each
// larger than d, so it is 1, a prime, a product of two primes or the square of one.
SquareSplit split_square(mpz_class n)
{
    SquareSplit split{1, 1};
    mpz_class bound = cube_root(n);
    bool done = settled(n);
    for (unsigned long d = 2; !done && bound >= d; d += d == 2 ? 1 : 2) {
        if (!mpz_divisible_ui_p(n.get_mpz_t(), d))
            continue;
        int count = 0;
        do {
            mpz_divexact_ui(n.get_mpz_t(), n.get_mpz_t(), d);
            ++count;
        } while (mpz_divisible_ui_p(n.get_mpz_t(), d));
        for (int i = 0; i < count / 2; ++i)
            split.k *= d;
        if (count % 2 == 1)
            split.m *= d;
        bound = cube_root(n);
        done = settled(n);
    }
    if (mpz_perfect_square_p(n.get_mpz_t()) != 0) {
        mpz_class root;
        mpz_sqrt(root.get_mpz_t(), n.get_mpz_t());
        split.k *= root;
    } else {
        split.m *= n;
    }
    return split;
}

std::optional<SimplifiedSurd> simplified(const Surd& value, std::size_t max_digits)
{
    if (value.is_rational())
        return SimplifiedSurd{value.p(), 0, 1};
    const mpz_class under = value.r().get_num() * value.r().get_den();
    if (fewest_digits(under) > max_digits || digit_count(under) > max_digits)
        return std::nullopt;
    const SquareSplit split = split_square_once(under);
    mpq_class root_factor(split.k, value.r().get_den());
    root_factor.canonicalize();
    const mpq_class c = value.q() * root_factor;
    return SimplifiedSurd{value.p(), c, split.m};
}

} // namespace orvik
