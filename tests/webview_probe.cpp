// The web-view helper's window as the tests see it, built only for them:
//   orvik-webview-probe REPORT [ADDRESS [click]]
// shows ADDRESS (empty: the bundled page) as the helper shows the configured site's page, waits until
// the window has shown a page and nothing followed for a second, writes to REPORT its title, the
// address asked for, the address shown, the addresses handed to the system's browser (space apart)
// and the page's text, one a line, and closes. With "click", the middle of the page is clicked once
// first, as a user would click there; the system's browser is never started.
#include "webview/browser_setup.h"
#include "webview/web_page_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdio>

// Stands in for the system's browser: notes what it was asked to open.
class SystemBrowser : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

namespace {

void report(orvik::WebPageWindow& window, const SystemBrowser& browser, const QString& path)
{
    QWebEngineView& view = window.view_widget();
    view.page()->toPlainText([&window, &view, &browser, path](const QString& text) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const QString lines = view.windowTitle() + '\n' + window.asked_address() + '\n' + view.url().toString() +
                                  '\n' + browser.opened.join(' ') + '\n' + text;
            file.write(lines.toUtf8());
        }
        view.close();
    });
}

} // namespace

int main(int argc, char** argv)
{
    orvik::prepare_browser_engine();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: orvik-webview-probe REPORT [ADDRESS]\n");
        return 2;
    }
    const QString report_path = arguments.at(1);
    bool click = arguments.value(3) == "click";
    SystemBrowser browser;
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &browser, "open");
    orvik::WebPageWindow window(arguments.value(2));

    // A page that goes on by itself (a refresh, a redirect) does so within the second.
    QTimer settled;
    settled.setSingleShot(true);
    settled.setInterval(1000);
    QObject::connect(&settled, &QTimer::timeout, &app, [&] {
        QWidget* page = window.view_widget().focusProxy();
        if (click && page) {
            click = false;
            QTest::mouseClick(page, Qt::LeftButton, {}, page->rect().center());
            settled.start();
            return;
        }
        report(window, browser, report_path);
    });
    window.when_shown([&] { settled.start(); });
    window.show();
    return app.exec();
}

#include "webview_probe.moc"
