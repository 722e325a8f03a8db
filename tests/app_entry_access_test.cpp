// The entry window for every student: each field named and described for a screen reader, and texts
// and field borders that read on the window's grey (WCAG 2.1 AA: 4.5:1 for text, 3:1 for a control's edge).
#include "app_support.h"
#include "support/contrast.h"

#include <QAccessible>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace orvik::testing {
namespace {

QLabel* caption_of(const QWidget* root, const QLineEdit* field)
{
    // Only labels directly under root are searched, and the match is by buddy, not by text or
    // position. A field without such a label gives null, so a caller must check before using the
    // result.
    for (QLabel* label : root->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == field)
            return label;
    }
    return nullptr;
}

TEST(Contrast, MatchesTheKnownRatios)
{
    EXPECT_NEAR(contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrast(QColor("#767676"), Qt::white), 4.54, 0.01);
    // About 0.863 for the grey and 0.231 for the green: 0.913 / 0.281 = 3.25, enough for a
    // control's edge but not for text.
    EXPECT_NEAR(contrast(QColor("#009a00"), QColor("#efefef")), 3.25, 0.01);
    EXPECT_DOUBLE_EQ(contrast(QColor("#123456"), QColor("#abcdef")), contrast(QColor("#abcdef"), QColor("#123456")));
}

struct FieldAccess {
    QString name;
    QString description;
};

TEST_F(EntryWindowTest, EachFieldIsNamedByItsCaptionAndDescribed)
{
    const std::vector<FieldAccess> expected = {
        {"a", "coefficiente di x al quadrato"},
        {"b", "coefficiente di x"},
        {"c", "termine noto"},
        {"Xo1", "ascissa del primo punto di tangenza"},
        {"Xo2", "ascissa del secondo punto di tangenza"},
        {"Xp1", "ascissa del punto P1"},
        {"Yp1", "ordinata del punto P1"},
        {"Xp2", "ascissa del punto P2"},
        {"Yp2", "ordinata del punto P2"},
    };
    const std::vector<QLineEdit*> fields = nine_fields(window->e1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(fields[i]);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->role(), QAccessible::EditableText);
        EXPECT_EQ(field->text(QAccessible::Name), expected[i].name);
        EXPECT_EQ(field->text(QAccessible::Description), expected[i].description);
        // The caption is linked to its field, so a screen reader knows which label names it.
        const auto labels = field->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << expected[i].name.toStdString();
        const QObject* caption = labels.front().first->object();
        EXPECT_EQ(caption, caption_of(root, fields[i]));
        EXPECT_EQ(labels.front().first->text(QAccessible::Name).remove(':'), expected[i].name);
    }
}

// A screen reader finds the window as a frame named by its title, not as a "filler".
TEST_F(EntryWindowTest, TheWindowIsAFrame)
{
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(root);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Orvik V 1.8 - win A");
}

// Each caption keeps the hue of its lines in the plot window, dark enough to read.
struct CaptionHue {
    QString caption;
    QString line_colour;
};

TEST_F(EntryWindowTest, CaptionsReadOnTheWindowsGreyInTheHuesOfTheirLines)
{
    // Same order as nine_fields(). The texts are compared exactly, so the missing colon after Yp1
    // and Yp2 is part of what is checked.
    const std::vector<CaptionHue> table = {
        {"a:", "blue"}, {"b:", "blue"}, {"c:", "blue"}, {"Xo1:", "green"}, {"Xo2:", "red"},
        {"Xp1:", "#f0f"}, {"Yp1", "#f0f"}, {"Xp2:", "#0af"}, {"Yp2", "#0af"},
    };
    const QColor grey = root->palette().color(QPalette::Window);
    const std::vector<QLineEdit*> fields = nine_fields(window->e1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QLabel* caption = caption_of(root, fields[i]);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), table[i].caption);
        EXPECT_FALSE(caption->autoFillBackground());   // drawn on the window's grey
        const QColor colour = caption->palette().color(QPalette::WindowText);
        EXPECT_GE(contrast(colour, grey), 4.5) << table[i].caption.toStdString() << " in "
                                               << colour.name().toStdString() << " on " << grey.name().toStdString();
        // Only the hue is compared, so a caption may be darker than its line: #009a00 and "green"
        // both have hue 120. A black or grey caption fails, as hue() gives -1 for a colour without
        // one.
        EXPECT_EQ(colour.hue(), QColor(table[i].line_colour).hue()) << table[i].caption.toStdString();
    }
}

TEST_F(EntryWindowTest, EveryTextReadsAtLeastFourAndAHalfToOne)
{
    click(window->button);   // a = 0: the notice of a refused "OK" shows too
    ASSERT_TRUE(window->notice->isVisible());
    const QColor grey = root->palette().color(QPalette::Window);
    for (const QLabel* label : root->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().trimmed().isEmpty())
            continue;
        const QPalette palette = label->palette();
        // A label that fills its own background is measured against that fill; otherwise the
        // window's grey shows through and is the colour behind the text.
        const QColor background = label->autoFillBackground() ? palette.color(QPalette::Window) : grey;
        EXPECT_GE(contrast(palette.color(QPalette::WindowText), background), 4.5) << label->text().toStdString();
    }
    for (const QPushButton* button : root->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        const QPalette palette = button->palette();
        // A button's text lies on its own face, so the pair comes from the button's palette and
        // the window's grey plays no part.
        EXPECT_GE(contrast(palette.color(QPalette::ButtonText), palette.color(QPalette::Button)), 4.5)
            << button->text().toStdString();
    }
}

// The colour drawn at the middle of a field's left edge, where its border is.
QColor left_edge(QLineEdit* field, int x)
{
    // Half the height keeps the sample away from the corners. x counts pixels of the grabbed
    // image, so the widths checked below assume one image pixel per widget pixel.
    const QImage image = field->grab().toImage();
    return image.pixelColor(x, image.height() / 2);
}

TEST_F(EntryWindowTest, FieldBordersStandOutFromTheWindowsGreyAndShowTheFocus)
{
    const QColor grey = root->palette().color(QPalette::Window);
    // Focus is parked on the button so that the loop sees each field with its unfocused border.
    window->button->setFocus();
    for (QLineEdit* field : nine_fields(window->e1)) {
        const QColor border = left_edge(field, 0);
        EXPECT_GE(contrast(border, grey), 3.0) << field->accessibleName().toStdString() << " " << border.name().toStdString();
        EXPECT_NE(left_edge(field, 1), border) << "one pixel wide";
    }

    QLineEdit* focused = window->e1.entry5;
    focused->setFocus();
    // Without real focus the checks below would only compare two ordinary borders.
    ASSERT_TRUE(focused->hasFocus());
    const QColor focus_border = left_edge(focused, 0);
    EXPECT_EQ(left_edge(focused, 1), focus_border) << "two pixels wide";
    // entry4 lost any claim to focus when entry5 took it, so it serves as the plain border to
    // compare with.
    EXPECT_NE(focus_border, left_edge(window->e1.entry4, 0));
    EXPECT_GE(contrast(focus_border, grey), 3.0) << focus_border.name().toStdString();
}

// "Esci" and "Apri Browser" keep the style's look, but show the focus by a border that stands 3:1 on
// the window's grey all round, where the style's pale line stood at 2.3:1.
TEST_F(EntryWindowTest, PlainButtonsShowTheFocusThreeToOne)
{
    const QColor grey = root->palette().color(QPalette::Window);
    for (QPushButton* button : {window->button1, window->btn_browser_on}) {
        const QImage unfocused = button->grab().toImage();
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
        const QImage focused = button->grab().toImage();
        EXPECT_NE(focused, unfocused) << button->text().toStdString();
        const int mid_x = focused.width() / 2, mid_y = focused.height() / 2;
        for (const QPoint edge : {QPoint(0, mid_y), QPoint(1, mid_y), QPoint(focused.width() - 1, mid_y),
                                  QPoint(mid_x, 0), QPoint(mid_x, focused.height() - 1)}) {
            const QColor border = focused.pixelColor(edge);
            EXPECT_GE(contrast(border, grey), 3.0)
                << button->text().toStdString() << " at " << edge.x() << "," << edge.y() << " " << border.name().toStdString();
        }
    }
}

} // namespace
} // namespace orvik::testing
