// `orvik --worksheet`: the real program started with arguments, the file it writes read back with
// poppler's tools.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "analysis/class_test.h"
#include "solution/exercise_solution.h"
#include "app/worksheet_pdf.h"
#include "app/worksheet_solution.h"
#include "sheet/sheet_fonts.h"
#include "sheet/sheet_rows.h"
#include "support/qstring_printing.h"
#include "support/tool_run.h"

namespace orvik::testing {
namespace {

// Starts the built program as a separate process and judges it by its exit status, what it prints
// and the PDF it leaves. The usage cases are a table of bad arguments run through one test body.
// The file tests go through the fixture's make(), which adds the worksheet option and a controlled
// environment, then read the result back as raw bytes or as text and facts from the PDF tools. The
// last test runs no program: it lays out worked solutions in this process and measures the rows.
ToolRun orvik(const QStringList& arguments,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    return run_tool(QCoreApplication::applicationDirPath() + "/orvik", arguments, environment);
}

// Gives an empty array when the file cannot be opened, so two unreadable files would compare
// equal; a test that compares bytes has to establish elsewhere that there is something to compare.
QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The environment without SOURCE_DATE_EPOCH, so the date is the seed's.
QProcessEnvironment plain_environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("SOURCE_DATE_EPOCH");
    return environment;
}

struct UsageCase {
    const char* name;
    QStringList arguments; // "FILE" stands for a .pdf in a scratch folder
    // A fragment the error line must contain, not the whole line.
    QString said;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UsageCase; a failure then shows the case's name.
void PrintTo(const UsageCase& c, std::ostream* out)
{
    *out << c.name;
}

class WorksheetUsage : public ::testing::TestWithParam<UsageCase> { };

TEST_P(WorksheetUsage, IsAUsageErrorOfOneLineAndWritesNothing)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("test.pdf");
    QStringList arguments = GetParam().arguments;
    // Works on the copy above because the parameter is const. It replaces the letters FILE
    // wherever they stand in an argument, so no other argument of a case may contain them in
    // capitals.
    arguments.replaceInStrings("FILE", file);
    const ToolRun run = orvik(arguments);
    // Status 2 is for arguments that are refused; a file that cannot be written gives 1.
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().said)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

// The numbers lie just outside what is accepted: 0 and 31 for a range of 1 to 30, 27 for versions
// that end at 26, and 18446744073709551616, which is 2 to the 64th, one more than an unsigned
// 64-bit number holds. Names become part of the test's name, so they may hold only letters, digits
// and underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Worksheet, WorksheetUsage,
    ::testing::Values(
        UsageCase{"not_pdf", {"--worksheet", "test.png"}, "--worksheet writes a .pdf file"},
        UsageCase{
            "no_exercises", {"--worksheet", "FILE", "--count", "0"}, "--count must be a whole number from 1 to 30"},
        UsageCase{"too_many_exercises", {"--worksheet", "FILE", "--count", "31"}, "from 1 to 30, not \"31\""},
        UsageCase{"count_not_a_number", {"--worksheet", "FILE", "--count", "4.5"}, "--count must be"},
        UsageCase{"too_many_versions",
                  {"--worksheet", "FILE", "--versions", "27"},
                  "--versions must be a whole number from 1 to 26"},
        UsageCase{"negative_seed", {"--worksheet", "FILE", "--seed", "-1"}, "--seed must be a whole number"},
        UsageCase{"seed_too_large", {"--worksheet", "FILE", "--seed", "18446744073709551616"}, "--seed must be"},
        UsageCase{"unknown_kind", {"--worksheet", "FILE", "--kinds", "analisi,ellisse"}, "--kinds names kinds"},
        UsageCase{"empty_title", {"--worksheet", "FILE", "--title", " "}, "--title must have from 1 to 80"},
        UsageCase{"option_without_worksheet", {"--count", "3"}, "--count is for --worksheet FILE.pdf"},
        UsageCase{"with_a_figure", {"--worksheet", "FILE", "--export", "figure.png"}, "takes no --export"},
        UsageCase{"with_values", {"--worksheet", "FILE", "a=1"}, "takes no values such as a=1"},
        UsageCase{"twice", {"--worksheet", "FILE", "--seed", "1", "--seed", "2"}, "--seed is given twice"}),
    [](const auto& info) { return std::string(info.param.name); });

class WorksheetFile : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, removed
    // when the fixture is destroyed.
    QTemporaryDir folder;
    QString file(const QString& name) const { return folder.filePath(name); }

    // The environment defaults to the plain one so that a SOURCE_DATE_EPOCH set on the machine
    // running the tests cannot change the date in the file.
    ToolRun make(const QString& path, const QStringList& more = {},
                 const QProcessEnvironment& environment = plain_environment())
    {
        return orvik(QStringList{"--worksheet", path} + more, environment);
    }
};

TEST_F(WorksheetFile, TheSameSeedWritesTheSameBytesAndAnotherSeedOthers)
{
    ASSERT_EQ(make(file("one.pdf"), {"--seed", "314"}).exit_code, 0);
    ASSERT_EQ(make(file("two.pdf"), {"--seed", "314"}).exit_code, 0);
    ASSERT_EQ(make(file("other.pdf"), {"--seed", "315"}).exit_code, 0);
    const QByteArray one = bytes_of(file("one.pdf"));
    // Without this, two files that could not be read would pass the comparison below as equal
    // empty arrays.
    ASSERT_FALSE(one.isEmpty());
    EXPECT_TRUE(one == bytes_of(file("two.pdf")));
    EXPECT_FALSE(one == bytes_of(file("other.pdf")));
    // The program in this process writes the same file as the command line.
    const Outcome<QByteArray> here = worksheet_pdf(make_class_test({2, 4, 314, {}, "Verifica sulla parabola"}));
    ASSERT_TRUE(here.ok()) << here.reason().toStdString();
    // Only the seed was given on the command line, so this also pins its defaults to the values
    // spelled out above: two versions, four exercises, an empty list of kinds and that title.
    EXPECT_TRUE(one == here.value());
}

TEST_F(WorksheetFile, WithoutASeedItSaysTheOneItChoseWhichMakesTheSameFileAgain)
{
    const ToolRun run = make(file("new.pdf"));
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    // The expression ends at the end of the output, so the seed must be the last thing printed;
    // its digits are captured to be passed back unchanged.
    const QRegularExpressionMatch said = QRegularExpression("made with --seed (\\d+)\\n$").match(run.out);
    ASSERT_TRUE(said.hasMatch()) << run.out.toStdString();
    ASSERT_EQ(make(file("again.pdf"), {"--seed", said.captured(1)}).exit_code, 0);
    EXPECT_TRUE(bytes_of(file("new.pdf")) == bytes_of(file("again.pdf")));
}

QString creation_date(const QString& path)
{
    const QString info = tool_output("pdfinfo", {"-isodates", path});
    // When the tool prints no such line the capture is an empty string, and the caller's
    // comparison fails.
    return QRegularExpression("CreationDate:\\s+(\\S+)").match(info).captured(1);
}

TEST_F(WorksheetFile, ItsDateIsTheSeedsOrSourceDateEpochs)
{
    ASSERT_EQ(make(file("seeded.pdf"), {"--seed", "40"}).exit_code, 0);
    // Seed 40 gives the date forty days after 1 January 2020: 31 days reach 1 February, nine more
    // the 10th.
    EXPECT_EQ(creation_date(file("seeded.pdf")), "2020-02-10T00:00:00Z");
    QProcessEnvironment environment = plain_environment();
    environment.insert("SOURCE_DATE_EPOCH", "1700000000");
    // The seed is the same as before, so the new date can only come from the variable: 1700000000
    // seconds after the start of 1970, in UTC. It takes precedence over the seed.
    ASSERT_EQ(make(file("epoch.pdf"), {"--seed", "40"}, environment).exit_code, 0);
    EXPECT_EQ(creation_date(file("epoch.pdf")), "2023-11-14T22:13:20Z");
}

// The text of each page.
QStringList pages_of(const QString& path)
{
    QStringList pages = pdf_text(path).split('\f');
    // A form feed that closes the last page leaves one blank piece after it. Only that one goes: a
    // blank page elsewhere stays in the list, so its size can be held against the page count.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

int page_count(const QString& path)
{
    const QString info = tool_output("pdfinfo", {path});
    // No match gives an empty capture, which toInt() turns into 0.
    return QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
}

// Which version's pages a page is of: "Fila B" for the students', "Soluzioni - Fila B" for the key's.
QString part_of(const QString& page)
{
    // The key's heading is tried first because it contains the students' one: "Soluzioni - Fila B"
    // also matches "Fila B", and a key page would pass for a student's. A page with neither gives
    // an empty string.
    const QRegularExpression key("Soluzioni - (Fila [A-Z])");
    if (const QRegularExpressionMatch m = key.match(page); m.hasMatch())
        return "Soluzioni - " + m.captured(1);
    return QRegularExpression("(Fila [A-Z])").match(page).captured(1);
}

TEST_F(WorksheetFile, StudentsPagesComeFirstOneVersionAfterTheOtherThenTheKey)
{
    ASSERT_EQ(
        make(file("test.pdf"), {"--seed", "9", "--versions", "3", "--count", "6", "--title", "Verifica 3B"}).exit_code,
        0);
    const QStringList pages = pages_of(file("test.pdf"));
    // Two independent tools must agree on the number of pages before the pages are examined one by
    // one.
    ASSERT_EQ(pages.size(), page_count(file("test.pdf")));
    QStringList parts;
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains("Verifica 3B")) << page.toStdString();
        const QString part = part_of(page);
        EXPECT_FALSE(part.isEmpty()) << page.toStdString();
        // Only a change of part is recorded, so a version may run over several pages. Pages A, A,
        // B give A, B, while A, B, A would give three entries and fail the comparison below, which
        // therefore checks order and contiguity together.
        if (parts.isEmpty() || parts.last() != part)
            parts.append(part);
    }
    EXPECT_EQ(parts, (QStringList{"Fila A", "Fila B", "Fila C", "Soluzioni - Fila A", "Soluzioni - Fila B",
                                  "Soluzioni - Fila C"}));
    // Each version begins a page of its own with the name and class lines; every exercise stated once
    // in it and once in its key.
    int headed = 0;
    for (const QString& page : pages)
        if (page.contains("Nome e cognome")) {
            ++headed;
            EXPECT_TRUE(page.contains("Classe")) << page.toStdString();
        }
    // One headed page for each of the three versions, which leaves none for the key.
    EXPECT_EQ(headed, 3);
    const QString all = pages.join('\f');
    // Six is three versions times two places, students' pages and key. The line break after the
    // number keeps "Esercizio 1" from also counting "Esercizio 10".
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(all.count(QRegularExpression("Esercizio " + QString::number(n) + "\\n")), 6) << n;
}

TEST_F(WorksheetFile, AFileThatCannotBeWrittenIsStatusOneWithItsReason)
{
    // The folder in this path is never created, so opening the file for writing must fail.
    const QString path = file("no such folder/test.pdf");
    const ToolRun run = make(path, {"--seed", "3"});
    EXPECT_EQ(run.exit_code, 1);
    // The whole of the error output is compared, so an extra line or a different path would fail.
    EXPECT_EQ(run.err.toStdString(), "orvik: cannot write " + path.toStdString() + ": No such file or directory\n");
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(WorksheetFile, TheDefaultIsTwoVersionsOfFourExercises)
{
    ASSERT_EQ(make(file("test.pdf"), {"--seed", "2"}).exit_code, 0);
    const QString all = pages_of(file("test.pdf")).join('\f');
    // Two versions, each with its fourth exercise once for the students and once in the key, make
    // four; no fifth may appear.
    EXPECT_EQ(all.count("Esercizio 4\n"), 4);
    EXPECT_EQ(all.count("Esercizio 5\n"), 0);
    EXPECT_TRUE(all.contains("Soluzioni - Fila B"));
    EXPECT_FALSE(all.contains("Fila C"));
}

TEST_F(WorksheetFile, TheKindsNamedAreTheOnesStated)
{
    ASSERT_EQ(make(file("test.pdf"), {"--seed", "2", "--kinds", "area", "--count", "2", "--versions", "1"}).exit_code,
              0);
    // The statement can be broken over lines on the page; simplified() turns each run of white
    // space into one space so that the phrase is found whole.
    const QString all = pdf_text(file("test.pdf")).simplified();
    // Stated on the students' pages and in the key, two exercises each.
    EXPECT_EQ(all.count("calcola l'area del segmento parabolico"), 4) << all.toStdString();
    EXPECT_FALSE(all.contains("tre punti"));
}

// Every exercise's worked solution as the key sets it: each row within its column, every text at
// 10 points or more on the baseline and at 70 % of that or more raised or lowered; the line's own
// step included.
TEST(WorksheetKey, EveryExercisesSolutionIsSetWithinItsColumnInReadableType)
{
    const SheetFonts& fonts = SheetFonts::standard();
    const double column = key_column_points(worksheet_text_points());
    // Two versions of sixteen exercises, 32 solutions in all, from a fixed seed so that a failure
    // can be repeated.
    const ClassTest test = make_class_test({2, 16, 11, {}, "Verifica"});
    int rows = 0;
    for (const TestVersion& version : test.versions)
        for (const Exercise& e : version.exercises) {
            // Adds the exercise's statement to a failure reported further in, which would
            // otherwise not say which solution was at fault.
            SCOPED_TRACE(e.statement);
            for (const SheetRow& row : sheet_rows(exercise_steps(e), fonts, column)) {
                ++rows;
                // The hundredth of a point allows for rounding in the sums of widths.
                EXPECT_LE(row.width(), column + 0.01);
                for (const Box& line : row.lines)
                    for (const BoxItem& item : line.items) {
                        if (item.kind != BoxItem::Kind::text)
                            continue;
                        // The font's pixel size is the size in points multiplied by
                        // TypeFace::fine, so dividing gives the points back.
                        const double points = item.font.pixelSize() / TypeFace::fine;
                        // An item at height 0 stands on the baseline and needs the full text size;
                        // a raised or lowered one may go down to 0.7 of it, 7 points for a text of
                        // 10.
                        EXPECT_GE(points, (item.at.y() == 0 ? 1 : 0.7) * fonts.text.points())
                            << item.text.toStdString();
                    }
            }
        }
    // More than 640 rows, over twenty a solution on average, so the loops above cannot pass by
    // having found little or nothing to check.
    EXPECT_GT(rows, 32 * 20);
}

} // namespace
} // namespace orvik::testing
