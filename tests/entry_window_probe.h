#pragma once
// The parts of an entry window, for the tests to drive and read as a user would see them.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "app/entry_window.h"

namespace orvik {

struct EntryWindowProbe {
    explicit EntryWindowProbe(EntryWindow& w)
        : root(w.root)
        , e1(w.e1)
        , label(w.label)
        , button(w.button)
        , button1(w.button1)
        , btn_browser_on(w.btn_browser_on)
        , notice(w.notice)
    {
    }

    QWidget* const root;
    FloatEntry& e1;
    QLabel* const label;               // the prompt line
    QPushButton* const button;         // "OK"
    QPushButton* const button1;        // "Esci"
    QPushButton* const btn_browser_on; // "Apri Browser"
    QLabel* const notice;              // why the last "OK" opened no plot window
};

} // namespace orvik
