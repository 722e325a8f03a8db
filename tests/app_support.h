#pragma once
// Shared set-up for the tests that drive the real entry window.
#include "app/entry_window.h"
#include "entry_window_probe.h"
#include "app/window_closing.h"
#include "shown_plot_windows.h"
#include "temporary_home.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "support/qstring_printing.h"

namespace orvik::testing {

inline std::vector<QLineEdit*> nine_fields(const FloatEntry& e1)
{
    return {e1.entry1, e1.entry2, e1.entry3, e1.entry4, e1.entry5,
            e1.entry6x, e1.entry6y, e1.entry6x2, e1.entry6y2};
}

inline std::vector<QString> texts_of(const std::vector<QLineEdit*>& fields)
{
    std::vector<QString> texts;
    for (const QLineEdit* field : fields)
        texts.push_back(field->text());
    return texts;
}

// Typing with real key presses and releases, as a user would.
inline void type(QLineEdit* field, const QString& keys)
{
    field->setFocus();
    QTest::keyClicks(field, keys);
}

inline void click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// A shown entry window in a temporary home; every window is closed and deleted afterwards.
class EntryWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.emplace(*EntryWindow::open());
        root = window->root;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root));
    }

    void TearDown() override { close_all_windows(); }

    QString prompt() const { return window->label->text(); }

    TemporaryHome home;
    std::optional<EntryWindowProbe> window;
    QPointer<QWidget> root;
};

} // namespace orvik::testing
