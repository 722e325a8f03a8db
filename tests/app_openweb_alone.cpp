// Run by app_openweb_test from a folder of its own, holding whatever web-view helper the test put
// there (a fake one that succeeds or fails, a broken one, none): "Apri Browser" must end and leave
// every window usable, the focus back on the button. Prints the entry window's notice and what went
// wrong; exit status 0 when all is well.
#include "app/entry_window.h"
#include "entry_window_probe.h"
#include "app/window_closing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <optional>

namespace {

int failures = 0;

void check(bool good, const char* what)
{
    if (!good) {
        std::printf("failed: %s\n", what);
        ++failures;
    }
}

int plot_window_count()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->isVisible() && window->windowTitle() == "Orvik V 1.8 - win B";
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::optional<orvik::EntryWindowProbe> window{std::in_place, *orvik::EntryWindow::open()};
    QTest::keyClicks(window->e1.entry1, "1");
    QTest::mouseClick(window->button, Qt::LeftButton);
    check(plot_window_count() == 1, "first plot window opens");

    window->e1.entry2->setFocus();
    QTest::mouseClick(window->btn_browser_on, Qt::LeftButton);
    const bool told = window->notice->isVisible();
    std::printf("notice: %s\n", told ? window->notice->text().toUtf8().constData() : "none");
    check(window->root->focusWidget() == window->btn_browser_on, "the focus back on the button after the press");
    check(window->root->isEnabled(), "entry window enabled after the press");
    for (QWidget* other : QApplication::topLevelWidgets())
        check(other->isEnabled(), "every window enabled after the press");

    QTest::keyClicks(window->e1.entry4, "2");
    check(window->e1.entry4->text() == "2", "typing works after the press");
    QTest::mouseClick(window->button, Qt::LeftButton);
    check(plot_window_count() == 2, "OK works after the press");

    orvik::close_all_windows();
    if (failures == 0)
        std::printf("windows usable\n");
    return failures == 0 ? 0 : 1;
}
