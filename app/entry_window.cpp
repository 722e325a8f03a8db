#include "app/entry_window.h"

#include "app/entry_notice.h"
#include "app/explore_entry.h"
#include "app/grid_cells.h"
#include "app/problems_link.h"
#include "app/web_helper.h"
#include "desktop/application_icon.h"
#include "desktop/screen_fit.h"
#include "plot/image_folder.h"
#include "plot/plot_window.h"
#include "version/version.h"

#include <QColor>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <string>

namespace orvik {

EntryWindow* EntryWindow::open()
{
    auto* window = new EntryWindow;
    window->root->show();
    // Typing goes to the first field at once, also on a display without a window manager to hand
    // the focus to a new window.
    window->root->activateWindow();
    return window;
}

EntryWindow::EntryWindow()
    : root(new QWidget)
    , e1(root)
{
    setParent(root);
    root->setAttribute(Qt::WA_DeleteOnClose);

    root->setFixedSize(250, 500);
    move_inside_screen(root, QPoint(20, 30));
    root->setWindowTitle(QString("Orvik V %1 - win A").arg(program_version));
    root->setWindowIcon(application_icon());

    place_spacer(root, 13);
    label = make_label(root, "     OK >> Plot      ", courier_bold(14), "#000099");
    place(root, label, 14, 1, 4);
    button = make_button("OK", "#0000ff", "#FFFF00");
    place(root, button, 15, 1, 2);
    button1 = make_button("Esci", "#990000", nullptr);
    place(root, button1, 15, 3, 4);
    place_spacer(root, 16);
    btn_browser_on = make_button("Apri Browser", "#000099", nullptr);
    place(root, btn_browser_on, 17, 1, 4);
    notice = make_refusal_notice(root);
    add_problems_link(root);
    add_explore_key(root, e1);

    QObject::connect(button, &QPushButton::clicked, this, [this] { sel_0(); });
    QObject::connect(button1, &QPushButton::clicked, this, [this] { Close(); });
    QObject::connect(btn_browser_on, &QPushButton::clicked, this, [this] { openweb(); });
}

namespace {

// The style would shade a coloured face into a gradient; the face is to show the colour itself. The
// border keeps it a button, a darker face while pressed and a thicker border with the focus keep its
// feedback.
QString flat_face(const char* text_colour, const char* background)
{
    const QColor face(background);
    return QString("QPushButton { color: %1; background-color: %2; border: 1px solid #707070; border-radius: 3px;"
                   " padding: 4px 8px; }"
                   " QPushButton:focus { border: 2px solid #303030; padding: 3px 7px; }"
                   " QPushButton:pressed { background-color: %3; }")
        .arg(text_colour, face.name(), face.darker(115).name());
}

// The style marks a plain button's focus by a pale line (2.3:1 on the window's grey); a blue border
// of two pixels (6:1) shows it, as on the fields. Without the focus the button keeps the style's look.
QString clear_focus()
{
    return "QPushButton:focus { border: 2px solid #1a5fb4; border-radius: 3px; padding: 0px;"
           " background-color: palette(button); }"
           " QPushButton:focus:pressed { background-color: palette(mid); }";
}

} // namespace

QPushButton* EntryWindow::make_button(const char* text, const char* text_colour, const char* background)
{
    auto* pushbutton = new QPushButton(text, root);
    pushbutton->setFont(courier_bold(16));
    // Return in a field must press nothing.
    pushbutton->setAutoDefault(false);
    pushbutton->setDefault(false);
    QPalette palette = pushbutton->palette();
    palette.setColor(QPalette::ButtonText, QColor(text_colour));
    if (background)
        palette.setColor(QPalette::Button, QColor(background));
    pushbutton->setPalette(palette);
    pushbutton->setStyleSheet(background ? flat_face(text_colour, background) : clear_focus());
    return pushbutton;
}

namespace {

// Why the analysis refused values that were all numbers. A written a can be no zero and still
// become one, below the smallest number the program computes with.
QString refusal_of(const CoefficientSet& values)
{
    if (values.a == 0 && values.typed.a.find_first_of("123456789") != std::string::npos)
        return "a troppo piccolo per il programma";
    if (values.a == 0)
        return "a = 0: non \u00e8 una parabola";
    return "Numeri troppo grandi o troppo piccoli per il programma";
}

} // namespace

void EntryWindow::sel_0()
{
    // Text that came without a key (a paste with the mouse, a screen reader) is read as typed text is.
    e1.clean();
    notice->hide();
    label->setText(" Cambia Valori >> OK ");
    if (!make_image_folder_ready().ok()) {
        refuse("Impossibile creare la cartella\n~/Images/Orvik_graph");
        return;
    }
    const std::optional<CoefficientSet> values = e1.get();
    if (!values) {
        refuse(e1.unreadable()->accessibleName() + ": non \u00e8 un numero");
        return;
    }
    if (!PlotWindow::open(*values))
        refuse(refusal_of(*values));
}

void EntryWindow::refuse(const QString& why)
{
    tell_refusal(notice, why, btn_browser_on);
}

void EntryWindow::Close()
{
    QCoreApplication::quit();
}

void EntryWindow::openweb()
{
    notice->hide();
    const QString failure = run_web_helper(web_helper_path());
    // The windows were held while the page was open; the user goes on where the page was opened.
    give_focus_back();
    // The display may take the page's window away only after the helper has ended, and the focus
    // with it: asked once more when the events of that have arrived.
    QTimer::singleShot(200, root, [this] {
        if (!root->isActiveWindow())
            give_focus_back();
    });
    if (!failure.isEmpty())
        refuse(failure);
}

void EntryWindow::give_focus_back()
{
    root->activateWindow();
    btn_browser_on->setFocus(Qt::OtherFocusReason);
}

} // namespace orvik
