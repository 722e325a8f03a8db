// The faces Orvik asks for resolve to the fonts its package depends on, whatever else is installed
// (Ghostscript's URW fonts claim "Courier" and "Helvetica" on most desktops), in the windows and in
// the files it writes.
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <cstdlib>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "app/grid_cells.h"
#include "support/qstring_printing.h"
#include "figure/area.h"
#include "figure/figure.h"
#include "media/figure_files.h"
#include "figure_fixture.h"

namespace orvik {
namespace {

struct Face {
    const char* name;
    QFont font;
    QString family; // the font file's family that draws it
};

void PrintTo(const Face& c, std::ostream* os)
{
    *os << c.name;
}

// The font that actually draws a text, as the painter gets it: the one a window, an image or a PDF
// shows.
QString drawing_family(const QFont& font)
{
    QTextLayout layout(QStringLiteral("OK 1.5"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

class PinnedFaces : public ::testing::TestWithParam<Face> { };

TEST_P(PinnedFaces, ResolveToTheFontsThePackageDependsOn)
{
    const Face& c = GetParam();
    EXPECT_EQ(QFontInfo(c.font).family(), c.family);
    EXPECT_EQ(drawing_family(c.font), c.family);
}

INSTANTIATE_TEST_SUITE_P(Faces, PinnedFaces,
                         ::testing::Values(Face{"entry_window_arial", arial(16), "Liberation Sans"},
                                           Face{"entry_window_courier_bold", courier_bold(16), "DejaVu Sans Mono"},
                                           Face{"plain_courier", QFont("Courier"), "DejaVu Sans Mono"},
                                           Face{"plain_arial", QFont("Arial"), "Liberation Sans"},
                                           Face{"figure", font_from_points(10), "DejaVu Sans"},
                                           Face{"figure_italic", font_from_points(10, true), "DejaVu Sans"},
                                           Face{"sheet", QFont("DejaVu Sans"), "DejaVu Sans"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A figure written as SVG names its face for every text, so a viewer draws it with the same font
// rather than its own choice for a generic name.
TEST(PinnedFonts, AnSvgFigureNamesTheFiguresFace)
{
    testing::MainArea w;
    w.ax->set_title("$y=x^2$   V(0.00;0.00)\nTo1:\nTp1(1):");
    w.ax->add_text(1, 1, "o", TextStyle{"red", 10, true});
    const QString svg = QString::fromUtf8(figure_svg(*w.fig).value());
    QStringList families;
    for (const auto& match : QRegularExpression(R"re(<text[^>]*font-family="([^"]*)")re").globalMatch(svg))
        families << match.captured(1);
    EXPECT_GT(families.size(), 5);
    families.removeDuplicates();
    EXPECT_EQ(families, QStringList{"DejaVu Sans"});
}

// The program names its own fontconfig file, which the build puts beside the programs as the package
// installs it beside the program.
TEST(PinnedFonts, TheProgramsFontconfigFileIsInForce)
{
    const char* file = std::getenv("FONTCONFIG_FILE");
    ASSERT_NE(file, nullptr);
    const std::filesystem::path path(file);
    EXPECT_EQ(path.filename(), "fonts.conf");
    EXPECT_EQ(path.parent_path().filename(), "orvik");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

// The configuration in force is the program's file and the system's rules it includes, and nothing read
// only for its description: fontconfig's own start also reads every template of the system's folder
// of them, which costs a figure written from the command line as much as the rules themselves.
TEST(PinnedFonts, TheConfigurationHoldsOnlyTheFilesInForce)
{
    FcConfig* config = FcConfigGetCurrent();
    ASSERT_NE(config, nullptr);
    int files = 0;
    bool programs_own = false;
    FcConfigFileInfoIter it;
    FcConfigFileInfoIterInit(config, &it);
    do {
        FcChar8 *name = nullptr, *description = nullptr;
        FcBool enabled = FcFalse;
        if (!FcConfigFileInfoIterGet(config, &it, &name, &description, &enabled))
            break;
        const std::string file = reinterpret_cast<const char*>(name);
        ++files;
        programs_own = programs_own || file == std::getenv("FONTCONFIG_FILE");
        EXPECT_TRUE(enabled) << file << " was read for its description alone";
        FcStrFree(name);
        FcStrFree(description);
    } while (FcConfigFileInfoIterNext(config, &it));
    EXPECT_GT(files, 1); // the program's file, and the system's it includes
    EXPECT_TRUE(programs_own);
}

// The faces come from the folders of the fonts the package depends on, and from no other: the fonts of
// other packages on this machine (Ghostscript's URW fonts, installed with the suite's packages) are
// not even looked at.
TEST(PinnedFonts, OnlyThePackagesFontsAreSeen)
{
    QStringList families = QFontDatabase::families();
    for (const char* generic : {"Sans Serif", "Serif", "Monospace"}) // the toolkit's names of kinds of face
        families.removeAll(generic);
    EXPECT_TRUE(families.contains("DejaVu Sans"));
    EXPECT_TRUE(families.contains("DejaVu Sans Mono"));
    EXPECT_TRUE(families.contains("Liberation Sans"));
    for (const QString& family : families)
        EXPECT_TRUE(family.startsWith("DejaVu") || family.startsWith("Liberation")) << family.toStdString();
}

} // namespace
} // namespace orvik
