// The explore window's sweep written as an animated GIF, read back with giflib: by the window itself
// and by the real program's command line.
#include <gif_lib.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "analysis/explore_texts.h"
#include "app/explore_command.h"
#include "app/explore_window.h"
#include "app/window_closing.h"
#include "media/animated_gif.h"
#include "figure/figure.h"
#include "media/figure_media.h"
#include "support/qstring_printing.h"
#include "support/tool_run.h"

namespace orvik::testing {
namespace {

// Covers the sweep export at three levels: frames taken from an open window and encoded in memory,
// the functions that choose frame count, delay and the meaning of the arguments, and the program
// itself run with a command line. The GIF bytes of the first and last level go through read_gif,
// which decodes them into the plain values of ReadGif, so the checks don't rely on the encoder's
// own account. The command-line tests judge a run by its exit code, its error text and what it
// leaves in a temporary folder.
struct ReadGif {
    int frames = 0;
    QSize size;
    // Stays -1 when no repeat block is found, which keeps a file that plays once apart from one
    // that repeats for ever.
    int loops = -1; // the NETSCAPE2.0 repeat count; 0 is for ever
    // Hundredths of a second. A frame without a graphics control block adds nothing, so this can
    // be shorter than the frame count.
    std::vector<int> delays_cs;
    std::vector<QByteArray> pixels; // each frame's colour indices
};

// giflib's input callback: it takes bytes off the front of the QByteArray behind UserData. With 3
// bytes left and 10 asked for it copies 3 and returns 3, and giflib sees the short count as the
// end of the data.
int read_bytes(GifFileType* gif, GifByteType* into, int length)
{
    auto* source = static_cast<QByteArray*>(gif->UserData);
    const int taken = std::min<int>(length, static_cast<int>(source->size()));
    std::memcpy(into, source->constData(), static_cast<std::size_t>(taken));
    source->remove(0, taken);
    return taken;
}

// Every frame decoded, as a player sees the file.
std::optional<ReadGif> read_gif(QByteArray bytes)
{
    int error = 0;
    // The address of the by-value parameter becomes UserData, so reading eats this function's copy
    // and the caller's bytes stay whole.
    GifFileType* gif = DGifOpen(&bytes, read_bytes, &error);
    if (!gif)
        return std::nullopt;
    // DGifSlurp decodes the whole file into SavedImages. When it fails the handle is still open
    // and must be closed here.
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return std::nullopt;
    }
    ReadGif read;
    read.frames = gif->ImageCount;
    read.size = QSize(gif->SWidth, gif->SHeight);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock control;
        // Fails for a frame without a control block; control is then unset and must not be read.
        if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK)
            read.delays_cs.push_back(control.DelayTime);
        // One byte for each pixel. QByteArray copies them, which is needed because DGifCloseFile
        // frees the raster.
        read.pixels.emplace_back(reinterpret_cast<const char*>(image.RasterBits),
                                 image.ImageDesc.Width * image.ImageDesc.Height);
        // The repeat count lies in the block after the NETSCAPE2.0 one, so the loop stops one
        // short of the end to keep e + 1 valid.
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            // The count is stored low byte first: bytes 5 and 1 give 5 | 1 << 8 = 261.
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0)
                read.loops = image.ExtensionBlocks[e + 1].Bytes[1] | image.ExtensionBlocks[e + 1].Bytes[2] << 8;
        }
    }
    DGifCloseFile(gif, &error);
    return read;
}

// Closes the windows after every test, also after a failed ASSERT, so none is left for the next
// one.
struct SweepExport : ::testing::Test {
    void TearDown() override { close_all_windows(); }
};

TEST_F(SweepExport, EveryFrameOfTheSweepIsInTheFileAtTheFiguresSize)
{
    ExploreWindow* w = ExploreWindow::open(explored_values(1, 0, -1));
    const std::vector<QImage> frames = w->sweep_images('b', -2, 2, 9);
    ASSERT_EQ(frames.size(), 9u);
    // Taking the images moves the real slider, which is left at the end of the sweep and not put
    // back to 0.
    EXPECT_EQ(w->slider('b')->value(), 2);
    const Outcome<QByteArray> made = animated_gif(frames, 7);
    ASSERT_TRUE(made.ok()) << made.reason().toStdString();
    const std::optional<ReadGif> read = read_gif(made.value());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frames, 9);
    EXPECT_EQ(read->size, figure_image_size(*w->figure()));
    // Nine equal entries also show that every frame has its own control block.
    EXPECT_EQ(read->delays_cs, std::vector<int>(9, 7));
    EXPECT_EQ(read->loops, 0);
    // The parabola moves from frame to frame.
    for (std::size_t i = 1; i < read->pixels.size(); ++i)
        EXPECT_NE(read->pixels[i], read->pixels[i - 1]) << i;
}

TEST_F(SweepExport, NoFramesMakeNoFile)
{
    // A refusal comes back as an Outcome that isn't ok: once for an empty list, once for frames of
    // different widths.
    EXPECT_FALSE(animated_gif({}, 5).ok());
    EXPECT_FALSE(animated_gif({QImage(10, 10, QImage::Format_RGB32), QImage(12, 10, QImage::Format_RGB32)}, 5).ok());
}

struct FramesCase {
    double from, to;
    int frames, delay_cs;
};

TEST(SweepFrames, OneATenthTakingAboutFourSeconds)
{
    // From -3 to 3 is 60 steps of a tenth, so 61 frames, and 400 / 60 rounds to 7 hundredths. A
    // falling range counts like a rising one, and a range shorter than a tenth still gets its two
    // ends.
    const FramesCase cases[] = {
        {-3, 3, 61, 7}, {0, 0.1, 2, 400}, {-10, 10, 201, 2}, {2, -2, 41, 10}, {0, 0.01, 2, 400}};
    for (const FramesCase& c : cases) {
        EXPECT_EQ(sweep_frames(c.from, c.to), c.frames) << c.from << ".." << c.to;
        EXPECT_EQ(sweep_frame_delay_cs(c.frames), c.delay_cs) << c.frames;
    }
}

// For a refused request the fields after read keep their defaults, since they aren't compared.
struct RequestCase {
    QStringList arguments;
    bool read;
    char moving = 0;
    double from = 0, to = 0, a = 0, b = 0, c = 0;
};

TEST(ExploreArguments, ReadAsTheyAreWritten)
{
    // Without --animate the sweep is of a from -3 to 3, and coefficients not given are 1, 0, 0.
    // The refused rows cover a wrong file type, an unknown letter, an end of 20, a range of no
    // length, a missing "..", and a value that is no number.
    const RequestCase cases[] = {
        {{"--explore", "a=2", "b=-1,5", "c=3"}, true, 'a', -3, 3, 2, -1.5, 3},
        {{"--explore"}, true, 'a', -3, 3, 1, 0, 0},
        {{"--explore", "--export", "f.gif", "--animate", "c:-1..2.5", "a=0.5"}, true, 'c', -1, 2.5, 0.5, 0, 0},
        {{"--explore", "--export", "f.GIF", "--animate", "b:4..-4"}, true, 'b', 4, -4, 1, 0, 0},
        {{"--explore", "--export", "f.png"}, false},
        {{"--explore", "--export", "f.gif", "--animate", "d:1..2"}, false},
        {{"--explore", "--export", "f.gif", "--animate", "a:1..20"}, false},
        {{"--explore", "--export", "f.gif", "--animate", "a:1..1"}, false},
        {{"--explore", "--export", "f.gif", "--animate", "a:-3-3"}, false},
        {{"--explore", "a=uno"}, false},
        {{"--explore", "x=1"}, false},
    };
    for (const RequestCase& c : cases) {
        // The program's name comes first, as it does in a real argument list.
        const ExploreReading reading = read_explore_request(QStringList{"orvik"} + c.arguments);
        // ASSERT, because the lines below read the request and there is none when it was refused.
        ASSERT_EQ(reading.request.has_value(), c.read) << c.arguments.join(' ').toStdString();
        if (!c.read) {
            EXPECT_FALSE(reading.error.isEmpty());
            continue;
        }
        EXPECT_EQ(reading.request->moving, c.moving);
        EXPECT_EQ(reading.request->from, c.from);
        EXPECT_EQ(reading.request->to, c.to);
        EXPECT_EQ(reading.request->start.a, c.a);
        EXPECT_EQ(reading.request->start.b, c.b);
        EXPECT_EQ(reading.request->start.c, c.c);
    }
}

struct WantsCase {
    std::vector<std::string> arguments;
    bool window, sweep;
};

TEST(ExploreArguments, TheWindowOrTheSweepOrNeither)
{
    // The two answers are never both true here: --export turns the window into a sweep, --help and
    // --version switch both off, and without --explore neither applies.
    const WantsCase cases[] = {
        {{"orvik", "--explore"}, true, false},
        {{"orvik", "--explore", "a=2"}, true, false},
        {{"orvik", "--explore", "--export", "f.gif"}, false, true},
        {{"orvik", "--explore", "--help"}, false, false},
        {{"orvik", "--explore", "--version"}, false, false},
        {{"orvik", "--export", "f.png", "a=1"}, false, false},
        {{"orvik"}, false, false},
    };
    for (const WantsCase& c : cases) {
        // argv needs writable strings, hence the copies. They must not be added to or changed once
        // the pointers are taken.
        std::vector<std::string> copies = c.arguments;
        std::vector<char*> argv;
        for (std::string& argument : copies)
            argv.push_back(argument.data());
        const int argc = static_cast<int>(argv.size());
        EXPECT_EQ(wants_explore_window(argc, argv.data()), c.window) << copies.size();
        EXPECT_EQ(wants_explore_export(argc, argv.data()), c.sweep) << copies.size();
    }
}

ToolRun orvik(const QStringList& arguments)
{
    // The program is looked for beside the test executable, so both must be built into the same
    // folder.
    return run_tool(QCoreApplication::applicationDirPath() + "/orvik", arguments);
}

TEST(ExploreCommandLine, WritesTheSweepAsAnAnimatedGif)
{
    QTemporaryDir scratch;
    const QString file = scratch.filePath("sweep.gif");
    // From -1 to 1 is 20 steps of a tenth: 21 frames of 400 / 20 = 20 hundredths each.
    const ToolRun run = orvik({"--explore", "a=1", "b=0", "c=-1", "--export", file, "--animate", "b:-1..1"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::optional<ReadGif> read = read_gif(written.readAll());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frames, 21);
    EXPECT_EQ(read->size.width(), 600);
    EXPECT_GT(read->size.height(), 500);
    EXPECT_EQ(read->delays_cs, std::vector<int>(21, 20));
}

TEST(ExploreCommandLine, TheHelpNamesItsOptions)
{
    const ToolRun run = orvik({"--explore", "--help"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.out.contains("--explore")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("--animate <X:FROM..TO>")) << run.out.toStdString();
}

TEST(ExploreCommandLine, AWrongRequestSaysWhyAndWritesNothing)
{
    QTemporaryDir scratch;
    const QStringList wrong[] = {
        {"--explore", "--export", scratch.filePath("sweep.png")},
        {"--explore", "--export", scratch.filePath("sweep.gif"), "--animate", "q:1..2"},
        {"--explore", "a=x", "--export", scratch.filePath("sweep.gif")},
    };
    for (const QStringList& arguments : wrong) {
        const ToolRun run = orvik(arguments);
        EXPECT_EQ(run.exit_code, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("orvik: ")) << run.err.toStdString();
        // One newline means that the whole complaint is a single line.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
    // --animate has no meaning for a still picture, so without --explore it is refused by name.
    const ToolRun still = orvik({"--export", scratch.filePath("still.png"), "--animate", "a:1..2", "a=1"});
    EXPECT_EQ(still.exit_code, 2);
    EXPECT_TRUE(still.err.contains("--animate")) << still.err.toStdString();
    // Looks at the folder after all four refused runs, so a file left by one of them is found
    // here.
    EXPECT_TRUE(QDir(scratch.path()).isEmpty());
    // The arguments are right but the folder doesn't exist: a failed write gives exit code 1, a
    // wrong request 2.
    const ToolRun unwritable = orvik({"--explore", "--export", scratch.filePath("no/such/folder/sweep.gif")});
    EXPECT_EQ(unwritable.exit_code, 1);
    EXPECT_TRUE(unwritable.err.startsWith("orvik: cannot write ")) << unwritable.err.toStdString();
}

} // namespace
} // namespace orvik::testing
