#pragma once
#include "app/float_entry.h"

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace orvik {

// The entry window: the form, the prompt line and the buttons "OK", "Esci" and "Apri Browser".
// It is a child of its window, `root`, and lives as long as it; closing the window deletes both.
class EntryWindow : public QObject {
public:
    // Builds the window and shows it.
    static EntryWindow* open();

    // "OK": a new plot window for the values in the form, or a notice that says why none opened.
    void sel_0();
    // "Esci": ends the program with all its windows.
    void Close();
    // "Apri Browser": the information page in a web-view window; returns when it is closed, with the
    // focus back on the button, or at once with a notice saying why no page opened.
    void openweb();

private:
    friend struct EntryWindowProbe;   // the tests' view of the parts

    QWidget* root;
    FloatEntry e1;
    QLabel* label = nullptr;
    QPushButton* button = nullptr;
    QPushButton* button1 = nullptr;
    QPushButton* btn_browser_on = nullptr;
    QLabel* notice = nullptr;   // why the last "OK" or "Apri Browser" opened nothing; hidden while there is no such reason

    EntryWindow();
    QPushButton* make_button(const char* text, const char* text_colour, const char* background);
    void refuse(const QString& why);
    void give_focus_back();
};

} // namespace orvik
