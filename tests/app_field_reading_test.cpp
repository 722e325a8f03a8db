// The fields as a screen reader reads them: every question for a piece of their text answered, at
// every offset. The toolkit's own interface for a field never returns from some (the word at the end
// of "12"), so each run of questions goes to a child process with a time limit: a hang is a failure,
// not a suite that never ends.
#include "app_support.h"

#include <QAccessible>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace orvik::testing {
namespace {

constexpr QAccessible::TextBoundaryType every_boundary[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// Each question's answer as "text [start,end)", one line each, in the order asked.
std::string answers(QAccessibleTextInterface* text, int length)
{
    std::string all;
    for (QAccessible::TextBoundaryType boundary : every_boundary) {
        for (int offset : {-1, 0, 1, length, length + 1, length + 5}) {
            int start = -9, end = -9;
            for (int side = 0; side < 3; ++side) {
                const QString piece = side == 0   ? text->textAtOffset(offset, boundary, &start, &end)
                                      : side == 1 ? text->textBeforeOffset(offset, boundary, &start, &end)
                                                  : text->textAfterOffset(offset, boundary, &start, &end);
                all += piece.toStdString() + " [" + std::to_string(start) + "," + std::to_string(end) + ")\n";
            }
        }
    }
    return all;
}

struct ChildRun {
    bool finished = false; // exited by itself, without the alarm
    std::string output;
};

// The questions asked in a child with five seconds to answer all of them.
ChildRun ask_in_child(QLineEdit* field)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        alarm(5);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(field);
        QAccessibleTextInterface* text = access ? access->textInterface() : nullptr;
        const std::string out = text ? answers(text, static_cast<int>(field->text().size())) : "no text interface\n";
        const ssize_t written = write(pipe_ends[1], out.data(), out.size());
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 2);
    }
    close(pipe_ends[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<size_t>(got));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

TEST_F(EntryWindowTest, AFieldAnswersEveryPieceOfItsTextAtEveryOffset)
{
    for (const char* typed : {"", "12", "-1.5", "1 2"}) {
        QLineEdit* field = window->e1.entry1;
        field->setText(typed);
        const ChildRun run = ask_in_child(field);
        EXPECT_TRUE(run.finished) << "a question about \"" << typed << "\" went unanswered";
        const int asked = 6 * 6 * 3;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), asked) << typed;
    }
}

// What a screen reader does on Ctrl+Left, Home or Ctrl+Right in a field holding "12": it asks for the
// word, the sentence and the line at the end, and reads the answer.
TEST_F(EntryWindowTest, TheWordAtTheEndOfAFieldIsItsLastWord)
{
    QLineEdit* field = window->e1.entry2;
    type(field, "12");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(ask_in_child(field).finished) << "the word at the end hangs";
    for (QAccessible::TextBoundaryType boundary :
         {QAccessible::WordBoundary, QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
        for (int offset : {-1, 2}) {
            int start = -9, end = -9;
            EXPECT_EQ(text->textAtOffset(offset, boundary, &start, &end), "12") << boundary << " at " << offset;
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, 2);
        }
    }
    EXPECT_EQ(text->characterCount(), 2);
    EXPECT_EQ(text->cursorPosition(), 2);
    EXPECT_EQ(text->text(0, -1), "12");
}

// A screen reader edits the field as the keys do: the cleaning follows.
TEST_F(EntryWindowTest, AFieldIsEditedThroughItsEditableText)
{
    QLineEdit* field = window->e1.entry3;
    type(field, "12");
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(field);
    QAccessibleEditableTextInterface* editable = access->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    EXPECT_TRUE(access->state().editable);
    editable->insertText(1, "5");
    EXPECT_EQ(field->text(), "152");
    editable->deleteText(0, 1);
    EXPECT_EQ(field->text(), "52");
    editable->replaceText(0, -1, "-3");
    EXPECT_EQ(field->text(), "-3");
    EXPECT_EQ(access->text(QAccessible::Value), "-3");
}

} // namespace
} // namespace orvik::testing

namespace orvik::testing {
namespace {

QAccessibleInterface* announcer_of(const QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(label);
        if (access && access->role() == QAccessible::Notification && label->objectName() == "announcer")
            return access;
    }
    return nullptr;
}

struct CleanedCase {
    const char* typed;
    const char* said; // after the last key the cleaning changed; "" when it changed none
};

// A key the cleaning undid is not echoed by the field: what it now holds is said instead.
TEST_F(EntryWindowTest, AFieldTheCleaningChangedSaysWhatItNowHolds)
{
    // "2e3": the "e" is dropped and "a: 2" said; the "3" then stands as typed.
    const CleanedCase table[] = {{"2e3", "a: 2"}, {"-1.5", ""}, {"7x", "a: 7"}, {"x", "a: vuoto"}, {"1.5e", "a: 1,5"}};
    for (const CleanedCase& row : table) {
        QAccessibleInterface* announcer = announcer_of(root);
        ASSERT_NE(announcer, nullptr);
        announcer->object()->setProperty("visible", false);
        static_cast<QWidget*>(announcer->object())->setAccessibleName({});
        window->e1.entry1->clear();
        type(window->e1.entry1, row.typed);
        const QString said = row.said;
        EXPECT_EQ(announcer->text(QAccessible::Name), said) << row.typed;
        EXPECT_EQ(static_cast<QWidget*>(announcer->object())->isVisible(), !said.isEmpty()) << row.typed;
        EXPECT_TRUE(static_cast<QLabel*>(announcer->object())->text().isEmpty()); // heard, never seen
    }
}

} // namespace
} // namespace orvik::testing
