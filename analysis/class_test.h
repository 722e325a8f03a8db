#pragma once
// A class test on the parabola: parallel versions ("Fila A", "Fila B" …) of the same exercises, the
// same kinds in the same order, each version with numbers of its own of the same difficulty, all
// made from one seed, with every answer worked out exactly.
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/parabola_problems.h"
#include "analysis/surd.h"

namespace orvik {

enum class ExerciseKind {
    analysis,            // vertex, focus, axis, directrix, where it meets the axes
    tangent_at,          // the tangent at the point of abscissa x₀
    tangents_from_point, // the tangents through an external point P and their points of tangency
    three_points,        // the parabola through A, B and C
    vertex_point,        // the parabola of vertex V through P
    focus_directrix,     // the parabola of focus F and directrix y = k
    line_position,       // where a line stands to the parabola, and where they meet
    segment_area,        // the area of the parabolic segment a secant cuts off
};

// A kind's name on the command line ("analisi") and in the dialog ("Studio della parabola").
struct ExerciseKindName {
    ExerciseKind kind;
    std::string name;
    std::string label;
};
const std::vector<ExerciseKindName>& exercise_kind_names();
const ExerciseKindName& name_of(ExerciseKind kind);

// One result of an exercise: what it is ("V", "asse", "tangente", "area"), its exact values, and how
// the key writes it ("V(2; −1)").
struct ExerciseAnswer {
    std::string label;
    std::vector<Surd> values;
    std::string text;
};

struct Exercise {
    ExerciseKind kind = ExerciseKind::analysis;
    int variant = 0;                      // its difficulty: which roots, slopes or position it has
    mpq_class a, b, c;                    // the parabola given, or the one to be found
    mpq_class x0;                         // tangent_at
    mpq_class xp, yp;                     // tangents_from_point
    mpq_class m, q;                       // the line y = mx + q of line_position and segment_area
    std::optional<ProblemGivens> problem; // three_points, vertex_point, focus_directrix
    std::string statement;                // in Italian, as a textbook states it
    // The statement's words and formulas in order, each a unit that a line never divides: "y = x² − 4x + 3,".
    std::vector<std::string> statement_units;
    std::vector<ExerciseAnswer> answers;
    bool drawing = false; // whether the student is asked to draw it
};

struct TestVersion {
    std::string name; // "Fila A"
    std::vector<Exercise> exercises;
};

inline constexpr int most_versions = 26;
inline constexpr int most_exercises = 30;

struct ClassTestRequest {
    int versions = 2;
    int count = 4;
    std::uint64_t seed = 1;
    std::vector<ExerciseKind> kinds; // drawn from in turn; empty for every kind
    std::string title = "Verifica sulla parabola";
};

struct ClassTest {
    std::string title;
    std::uint64_t seed = 0;
    std::vector<TestVersion> versions;
};

// The kinds of the test's exercises in order: `kinds` taken in turn (every kind when empty), so
// that a mix stays balanced.
std::vector<ExerciseKind> exercise_order(const std::vector<ExerciseKind>& kinds, int count);

// Needs 1 <= versions <= most_versions and 1 <= count <= most_exercises.
ClassTest make_class_test(const ClassTestRequest& request);

// "Fila A" … "Fila Z".
std::string version_name(int index);

// The kinds a comma-separated list names ("analisi,retta"); nothing when a name is not a kind's.
std::optional<std::vector<ExerciseKind>> kinds_of_list(const std::string& list);

// The kinds' names for the help and the errors: "analisi, tangente, …".
std::string kind_names_text();

} // namespace orvik
