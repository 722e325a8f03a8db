#pragma once
// What a window shows: the platform's copy of its pixels, taken after the redraws and paints that
// earlier events asked for have run.
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace orvik::testing {

inline QImage shown_picture(QWidget* window)
{
    QTest::qWait(20);
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace orvik::testing
