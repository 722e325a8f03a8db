#include "webview/web_page_window.h"

#include "desktop/application_icon.h"
#include "desktop/screen_fit.h"

#include <QFile>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>

namespace orvik {

namespace {

const QUrl bundled_page_url("qrc:/info/index.html");

bool load_failed(const QWebEngineLoadingInfo& info)
{
    // An error status from the server counts as a failure even where the engine calls the load
    // a success: the page it delivers is not the information page.
    const bool http_error = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain
                         && info.errorCode() >= 400;
    return info.status() == QWebEngineLoadingInfo::LoadFailedStatus
        || (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && http_error);
}

} // namespace

WebPageWindow::WebPageWindow(const QString& address)
    : address(address)
    // Tests name a file here to learn what the window ended up showing; the window then closes.
    , probe_file(qEnvironmentVariable("ORVIK_WEBVIEW_PROBE"))
{
    view.setWindowTitle("Orvik WebPage");
    view.setWindowIcon(application_icon());
    open_inside_screen(&view, QSize(900, 700), Shrink::each_side);
    QObject::connect(view.page(), &QWebEnginePage::loadingChanged, &view,
                     [this](const QWebEngineLoadingInfo& info) { on_loading(info); });
    if (address.isEmpty())
        show_bundled_page();
    else
        view.load(QUrl(address));
}

void WebPageWindow::show()
{
    view.show();
}

void WebPageWindow::on_loading(const QWebEngineLoadingInfo& info)
{
    if (!bundled && load_failed(info)) {
        show_bundled_page();
        return;
    }
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && !probe_file.isEmpty())
        report_and_close();
}

void WebPageWindow::show_bundled_page()
{
    bundled = true;
    view.load(bundled_page_url);
}

void WebPageWindow::report_and_close()
{
    view.page()->toPlainText([this](const QString& text) {
        QFile file(probe_file);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const QString report = view.windowTitle() + '\n' + address + '\n'
                                 + view.url().toString() + '\n' + text;
            file.write(report.toUtf8());
        }
        view.close();
    });
}

} // namespace orvik
