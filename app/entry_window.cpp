#include "app/entry_window.h"

#include "app/grid_cells.h"
#include "app/web_helper.h"
#include "desktop/application_icon.h"
#include "plot/image_folder.h"
#include "plot/plot_window.h"

#include <QColor>
#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace orvik {

EntryWindow* EntryWindow::open()
{
    auto* window = new EntryWindow;
    window->root->show();
    return window;
}

EntryWindow::EntryWindow()
    : root(new QWidget)
    , e1(root)
{
    root->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(root, &QObject::destroyed, [this] { delete this; });

    root->setFixedSize(250, 500);
    root->move(20, 30);
    root->setWindowTitle("Orvik V 1.8 - win A");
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

    QObject::connect(button, &QPushButton::clicked, root, [this] { sel_0(); });
    QObject::connect(button1, &QPushButton::clicked, root, [this] { Close(); });
    QObject::connect(btn_browser_on, &QPushButton::clicked, root, [this] { openweb(); });
}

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
    return pushbutton;
}

void EntryWindow::sel_0()
{
    label->setText(" Cambia Valori >> OK ");
    if (!make_image_folder_ready())
        return;
    const std::optional<CoefficientSet> values = e1.get();
    if (!values)
        return;
    PlotWindow::open(*values);
}

void EntryWindow::Close()
{
    QCoreApplication::quit();
}

void EntryWindow::openweb()
{
    run_web_helper(web_helper_path());
}

} // namespace orvik
