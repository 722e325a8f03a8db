/*
 * Builds a class test slot by slot: exercise_order gives a slot's kind and a single draw its
 * difficulty, then the versions in turn receive an exercise of both. The versions already filled
 * at the slot are handed to the next draw, which is repeated until its statement differs from
 * theirs. Seeds are derived from the request's seed and the slot, so an exercise does not depend
 * on those in other slots. One table of kind names serves both the reading and the listing of
 * kinds.
 */
#include "analysis/class_test.h"

#include "analysis/exercise_answers.h"
#include "analysis/nice_exercises.h"
#include "analysis/seeded_random.h"

#include <stdexcept>

namespace orvik {

namespace {

// The stream that draws each exercise's difficulty, apart from the versions' own streams.
constexpr std::uint64_t difficulty_stream = 1000;
// Draws of an exercise before its numbers are given up as too close to another version's.
constexpr int draws_per_version = 1000;

// A mix that stays balanced however many are taken: the analysis, a parabola to find, a line, a
// tangent, then the others of each.
const std::vector<ExerciseKind> mixed_order{
    ExerciseKind::analysis,
    ExerciseKind::three_points,
    ExerciseKind::line_position,
    ExerciseKind::tangent_at,
    ExerciseKind::vertex_point,
    ExerciseKind::segment_area,
    ExerciseKind::tangents_from_point,
    ExerciseKind::focus_directrix,
};

// Two versions of an exercise share no statement: every number a student reads is its own.
bool repeats(const Exercise& e, const std::vector<TestVersion>& versions, std::size_t slot)
{
    for (const TestVersion& v : versions)
        if (v.exercises[slot].statement == e.statement)
            return true;
    return false;
}

Exercise drawn_exercise(ExerciseKind kind, int variant, std::uint64_t seed, const std::vector<TestVersion>& versions,
                        std::size_t slot)
{
    // The number of versions already done tells this version's stream; at most 25, it never meets
    // the difficulty's 1000. One generator serves all the tries, since a new one in the loop would
    // start the same draws again.
    SeededRandom random(derived_seed(seed, slot, versions.size()));
    for (int i = 0; i < draws_per_version; ++i) {
        Exercise e = nice_exercise(kind, variant, random);
        // Must come before repeats, which compares the statements.
        state_exercise(e);
        if (!repeats(e, versions, slot))
            return e;
    }
    throw std::logic_error("no version of an exercise with numbers of its own");
}

} // namespace

const std::vector<ExerciseKindName>& exercise_kind_names()
{
    // Built at the first call and kept to the program's end, so the references name_of returns
    // stay valid.
    static const std::vector<ExerciseKindName> names{
        {ExerciseKind::analysis, "analisi", "Studio della parabola"},
        {ExerciseKind::tangent_at, "tangente", "Tangente in un punto della parabola"},
        {ExerciseKind::tangents_from_point, "tangenti", "Tangenti da un punto esterno"},
        {ExerciseKind::three_points, "tre-punti", "Parabola per tre punti"},
        {ExerciseKind::vertex_point, "vertice-punto", "Parabola di vertice dato per un punto"},
        {ExerciseKind::focus_directrix, "fuoco-direttrice", "Parabola di fuoco e direttrice dati"},
        {ExerciseKind::line_position, "retta", "Posizione di una retta rispetto alla parabola"},
        {ExerciseKind::segment_area, "area", "Area del segmento parabolico"},
    };
    return names;
}

const ExerciseKindName& name_of(ExerciseKind kind)
{
    for (const ExerciseKindName& n : exercise_kind_names())
        if (n.kind == kind)
            return n;
    throw std::logic_error("an exercise kind without a name");
}

std::vector<ExerciseKind> exercise_order(const std::vector<ExerciseKind>& kinds, int count)
{
    const std::vector<ExerciseKind>& from = kinds.empty() ? mixed_order : kinds;
    std::vector<ExerciseKind> order;
    // Ten exercises with no kinds given take the eight of mixed_order, then analysis and
    // three_points again.
    for (int i = 0; i < count; ++i)
        order.push_back(from[static_cast<std::size_t>(i) % from.size()]);
    return order;
}

std::string version_name(int index)
{
    // Index 0 gives "Fila A" and 25 "Fila Z", where the letters run out.
    return std::string("Fila ") + static_cast<char>('A' + index);
}

ClassTest make_class_test(const ClassTestRequest& request)
{
    ClassTest test{request.title, request.seed, {}};
    const std::vector<ExerciseKind> order = exercise_order(request.kinds, request.count);
    for (int v = 0; v < request.versions; ++v)
        test.versions.push_back({version_name(v), {}});
    for (std::size_t slot = 0; slot < order.size(); ++slot) {
        SeededRandom difficulty(derived_seed(request.seed, slot, difficulty_stream));
        const int variant = difficulty.between(0, variant_count(order[slot]) - 1);
        std::vector<TestVersion> done;
        for (TestVersion& version : test.versions) {
            version.exercises.push_back(drawn_exercise(order[slot], variant, request.seed, done, slot));
            // Copied only once the exercise is in, since repeats reads every done version at this
            // slot.
            done.push_back(version);
        }
    }
    return test;
}

std::optional<std::vector<ExerciseKind>> kinds_of_list(const std::string& list)
{
    std::vector<ExerciseKind> kinds;
    std::size_t start = 0;
    // The bound includes the list's size, so an empty list or a closing comma gives an empty name,
    // which no kind has, and the whole list is refused. "analisi,retta" is cut at 0 and 8, then
    // start becomes 14, past the size of 13. Spaces are not trimmed, and a kind named twice is
    // kept twice.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, end - start);
        bool known = false;
        for (const ExerciseKindName& n : exercise_kind_names())
            if (n.name == name) {
                kinds.push_back(n.kind);
                known = true;
            }
        if (!known)
            return std::nullopt;
        start = end + 1;
    }
    return kinds;
}

std::string kind_names_text()
{
    std::string text;
    for (const ExerciseKindName& n : exercise_kind_names())
        text += (text.empty() ? "" : ", ") + n.name;
    return text;
}

} // namespace orvik
