// orvik-webview: shows the program's information page and exits when its window is closed.
// Started by the entry window's "Apri Browser"; it takes no arguments.
#include "webview/browser_setup.h"
#include "webview/info_address.h"
#include "webview/terminate_signal.h"
#include "webview/web_page_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    orvik::prepare_browser_engine();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    orvik::quit_on_terminate();

    orvik::WebPageWindow window(QString::fromStdString(orvik::info_page_address(ORVIK_INFO_HOST)));
    window.show();
    return app.exec();
}
