#pragma once
// What a window shows: the platform's copy of its pixels, taken after the redraws and paints that
// earlier events asked for have run.
#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace orvik::testing {

inline QImage shown_picture(QWidget* window)
{
    QTest::qWait(20);
    // A redraw that took longer than the wait (a slow machine, a sanitizer build) has asked for its
    // paint only now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels inside `region` that pass the test.
template <class Test>
QRect box_of(const QImage& image, QRect region, Test test)
{
    QRect box;
    region = region.intersected(image.rect());
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (test(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace orvik::testing
