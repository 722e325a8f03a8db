// orvik-webview: shows the program's information page and exits when its window is closed.
// Started by the entry window's "Apri Browser"; an optional argument names another address
// to show (used by the tests).
#include "webview/browser_setup.h"
#include "webview/info_address.h"
#include "webview/web_page_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    orvik::prepare_browser_engine();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    QString address = QString::fromStdString(orvik::info_page_address(ORVIK_INFO_HOST));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        address = arguments.at(1);

    orvik::WebPageWindow window(address);
    window.show();
    return app.exec();
}
