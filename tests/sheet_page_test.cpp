// The solution page in PDF (one A4 page, the figure above, the sheet below, texts as text) and the
// solution saved as an HTML file; neither ever leaves a partial file behind.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "plot_window_probe.h"
#include "support/values.h"
#include "plot/plot_solution.h"
#include "sheet/solution_file.h"
#include "sheet/solution_html.h"
#include "sheet/solution_page.h"
#include "support/tool_run.h"
#include "temporary_home.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing::pdf_text;
using testing::tool_output;
using testing_values::Values;
using testing_values::worked_example;

struct PageTest : ::testing::Test {
    testing::TemporaryHome home;
    QTemporaryDir out;

    QString path(const QString& name) const { return out.filePath(name); }
    QStringList files() const { return QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
};

TEST_F(PageTest, IsOneA4PageWithItsTextsAsText)
{
    OpenWindow plot{worked_example()};
    const WriteOutcome written = write_solution_pdf(path("solution.pdf"), *plot.w->figure(), plot_solution(*plot.w));
    ASSERT_TRUE(written.written) << written.reason.toStdString();

    const QString info = tool_output("pdfinfo", {path("solution.pdf")});
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\))")))
        << info.toStdString();

    const QString text = pdf_text(path("solution.pdf"));
    for (const char* part : {"Orvik - soluzione", "Equazione", "Discriminante", "Vertice", "Fuoco", "Asse di simmetria",
                             "Direttrice", "Derivata", "tangenti per P2(0;-4)", "V(1.00;-4.00)", "F(1.00;-3.75)",
                             "= 16.00", "4.00x-12.00", "0.00x-4.00", "esterno alla parabola"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

TEST_F(PageTest, IsDrawnInVectorsWithNoPictureInside)
{
    OpenWindow plot{worked_example()};
    ASSERT_TRUE(write_solution_pdf(path("solution.pdf"), *plot.w->figure(), plot_solution(*plot.w)).written);
    const QStringList rows = tool_output("pdfimages", {"-list", path("solution.pdf")}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows.size(), 2) << "only the two header lines of the list: " << rows.join('\n').toStdString();
}

TEST_F(PageTest, ACrowdedSheetIsSetSmallerAndStillFitsOnePage)
{
    OpenWindow plot{Values{.a = 1234567, .b = 0.00001, .c = -1000000, .Xo1 = -123.456, .Xo2 = 0.001, .Xp1 = 1000,
                           .Yp1 = -5e6, .Xp2 = 0, .Yp2 = 1}};
    ASSERT_NE(plot.w, nullptr);
    ASSERT_TRUE(write_solution_pdf(path("crowded.pdf"), *plot.w->figure(), plot_solution(*plot.w)).written);
    EXPECT_TRUE(tool_output("pdfinfo", {path("crowded.pdf")}).contains(QRegularExpression(R"(Pages:\s+1\n)")));
    const QString text = pdf_text(path("crowded.pdf"));
    // The end of the sheet is there: the last words of its last step.
    EXPECT_TRUE(text.contains("tangenti per P2(0;1)"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("interno alla parabola, e nessuna retta per P2"))) << text.toStdString();
}

TEST_F(PageTest, AFailedWriteNamesTheReasonAndLeavesNothing)
{
    OpenWindow plot{worked_example()};
    QDir(out.path()).mkdir("taken");
    const QString targets[] = {path("missing/solution.pdf"), path("taken")};
    for (const QString& target : targets) {
        const WriteOutcome pdf = write_solution_pdf(target, *plot.w->figure(), plot_solution(*plot.w));
        EXPECT_FALSE(pdf.written) << target.toStdString();
        EXPECT_FALSE(pdf.reason.isEmpty());
        const WriteOutcome html = write_solution_html(target, plot_solution(*plot.w));
        EXPECT_FALSE(html.written) << target.toStdString();
        EXPECT_FALSE(html.reason.isEmpty());
    }
    EXPECT_EQ(files(), QStringList{"taken"});
    EXPECT_TRUE(QDir(path("taken")).isEmpty());
}

TEST_F(PageTest, AnExistingFileIsReplacedByTheCompleteOne)
{
    OpenWindow plot{worked_example()};
    for (const char* name : {"old.pdf", "old.html"}) {
        QFile old(path(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    ASSERT_TRUE(write_solution_pdf(path("old.pdf"), *plot.w->figure(), plot_solution(*plot.w)).written);
    ASSERT_TRUE(write_solution_html(path("old.html"), plot_solution(*plot.w)).written);
    QFile pdf(path("old.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    EXPECT_EQ(files(), (QStringList{"old.html", "old.pdf"}));
}

TEST_F(PageTest, TheHtmlFileIsTheSheetItself)
{
    OpenWindow plot{Values{.a = 1, .Xp1 = 0, .Yp1 = 1}};
    const auto steps = plot_solution(*plot.w);
    ASSERT_TRUE(write_solution_html(path("solution.html"), steps).written);
    QFile file(path("solution.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), solution_html(steps));
}

} // namespace
} // namespace orvik
