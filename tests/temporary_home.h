#pragma once
// A home folder of the test's own, so saved images and the image folder never touch the user's.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace orvik::testing {

// Points HOME at a fresh temporary folder for as long as it lives.
class TemporaryHome {
public:
    TemporaryHome() : old_home(qgetenv("HOME")) { qputenv("HOME", folder.path().toLocal8Bit()); }
    ~TemporaryHome() { qputenv("HOME", old_home); }
    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    QByteArray old_home;
};

} // namespace orvik::testing
