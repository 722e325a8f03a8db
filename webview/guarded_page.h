#pragma once
#include <QList>
#include <QUrl>
#include <QWebEnginePage>

class QWebEngineProfile;

namespace orvik {

// The page of the web-view window. It goes only where it was sent: to the addresses it was given,
// and nowhere else. A link to any other place, clicked by the user, opens in the system's browser;
// a redirect, a refresh, a frame or a new window that leads elsewhere opens nothing.
class GuardedPage : public QWebEnginePage {
public:
    GuardedPage(QWebEngineProfile* profile, QList<QUrl> allowed, QObject* parent);

    // The same document as one of the allowed addresses (a fragment, "#keys", makes no other).
    bool allowed(const QUrl& url) const;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool main_frame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    QList<QUrl> allowed_addresses;
};

// Off for every page the window shows: the pages are texts to read, and without scripts a page
// cannot follow a link, open a window or reach for anything the user did not click.
void lock_down(QWebEnginePage& page);

} // namespace orvik
