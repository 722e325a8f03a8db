// The entry window for every student: each field named and described for a screen reader.
#include "app_support.h"

#include <QAccessible>

namespace orvik::testing {
namespace {

QLabel* caption_of(const QWidget* root, const QLineEdit* field)
{
    for (QLabel* label : root->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == field)
            return label;
    }
    return nullptr;
}

struct FieldAccess {
    QString name;
    QString description;
};

TEST_F(EntryWindowTest, EachFieldIsNamedByItsCaptionAndDescribed)
{
    const std::vector<FieldAccess> expected = {
        {"a", QString::fromUtf8("coefficiente di x\u00b2")},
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

} // namespace
} // namespace orvik::testing
