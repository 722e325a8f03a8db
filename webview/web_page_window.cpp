#include "webview/web_page_window.h"

#include "desktop/application_icon.h"
#include "webview/guarded_page.h"
#include "desktop/screen_fit.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWebEngineLoadingInfo>

namespace orvik {

namespace {

const QUrl bundled_page_url("qrc:/info/index.html");

bool load_failed(const QWebEngineLoadingInfo& info)
{
    // An error status from the server counts as a failure even where the engine calls the load
    // a success: the page it delivers is not the information page.
    const bool http_error = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain
                         && info.errorCode() >= 400;
    // A load the page refused to follow (a redirect to another site) stops, and shows nothing either.
    return info.status() == QWebEngineLoadingInfo::LoadFailedStatus
        || info.status() == QWebEngineLoadingInfo::LoadStoppedStatus
        || (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && http_error);
}

QList<QUrl> allowed_addresses(const QString& address)
{
    QList<QUrl> allowed{bundled_page_url};
    if (!address.isEmpty())
        allowed.append(QUrl(address));
    return allowed;
}

} // namespace

WebPageWindow::WebPageWindow(const QString& address)
    : page(new GuardedPage(&profile, allowed_addresses(address), &view))
    , address(address)
{
    view.setPage(page);
    view.setWindowTitle("Orvik WebPage");
    view.setWindowIcon(application_icon());
    open_inside_screen(&view, QSize(900, 700), Shrink::each_side);
    close_on_keys();
    QObject::connect(page, &QWebEnginePage::loadingChanged, &view,
                     [this](const QWebEngineLoadingInfo& info) { on_loading(info); });
    if (address.isEmpty())
        show_bundled_page();
    else
        view.load(QUrl(address));
}

void WebPageWindow::show()
{
    view.show();
    // Esc and the reading keys go to the page at once, also on a display without a window manager to
    // hand the focus to a new window; a screen reader starts in the document, where the arrows read it.
    view.activateWindow();
    view.setFocus();
}

void WebPageWindow::when_shown(std::function<void()> call)
{
    shown = std::move(call);
}

// As a document window or a dialog: the keys a user tries first to be done with the page.
void WebPageWindow::close_on_keys()
{
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, &view);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &view, &QWidget::close);
    }
}

void WebPageWindow::on_loading(const QWebEngineLoadingInfo& info)
{
    // Once the site's page shows, it stays: a refresh or a redirect the page refused ends in a stop
    // that takes nothing from what is shown.
    if (!bundled && !site_shown && load_failed(info)) {
        show_bundled_page();
        return;
    }
    if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus)
        return;
    site_shown = !bundled;
    if (shown)
        shown();
}

void WebPageWindow::show_bundled_page()
{
    bundled = true;
    view.load(bundled_page_url);
}

} // namespace orvik
