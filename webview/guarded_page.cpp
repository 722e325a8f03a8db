/*
 * Decides for each navigation whether the page follows it, hands it to the system's browser or
 * drops it. Addresses are compared as documents, after both sides have been reduced to the same
 * form, and the page's settings are locked down in the constructor, before anything can be loaded.
 */
#include "webview/guarded_page.h"

#include <QDesktopServices>
#include <QWebEngineSettings>

namespace orvik {

namespace {

QUrl document_of(const QUrl& url)
{
    // A path "/docs/../info/#keys" becomes "/info". The query is kept, so another query is another
    // document.
    return url.adjusted(QUrl::RemoveFragment | QUrl::NormalizePathSegments | QUrl::StripTrailingSlash);
}

bool opens_elsewhere(const QUrl& url)
{
    // QUrl gives the scheme in lower case, so plain comparisons are enough.
    const QString scheme = url.scheme();
    return scheme == "https" || scheme == "http" || scheme == "mailto";
}

} // namespace

GuardedPage::GuardedPage(QWebEngineProfile* profile, QList<QUrl> allowed, QObject* parent)
    : QWebEnginePage(profile, parent)
    , allowed_addresses(std::move(allowed))
{
    lock_down(*this);
}

bool GuardedPage::allowed(const QUrl& url) const
{
    const QUrl document = document_of(url);
    for (const QUrl& address : allowed_addresses) {
        if (document_of(address) == document)
            return true;
    }
    return false;
}

bool GuardedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool main_frame)
{
    // Tested before the type and the frame, so a redirect or a frame may also lead to an allowed
    // address.
    if (allowed(url))
        return true;
    // Only a click is the user's own choice; with scripts off, nothing else makes one.
    if (type == NavigationTypeLinkClicked && main_frame && opens_elsewhere(url))
        QDesktopServices::openUrl(url);
    // Also reached after a link was handed over, so this page stays where it is.
    return false;
}

QWebEnginePage* GuardedPage::createWindow(WebWindowType)
{
    // With no page returned, the engine has nowhere to open the new window.
    return nullptr;
}

void lock_down(QWebEnginePage& page)
{
    QWebEngineSettings* settings = page.settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
}

} // namespace orvik
