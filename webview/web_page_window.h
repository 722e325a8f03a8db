#pragma once
#include <QString>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <functional>

class QWebEngineLoadingInfo;

namespace orvik {

class GuardedPage;

// The window of "Apri Browser": the information page from the maker's site, or the page
// bundled with the program when no site is set or the site cannot be reached. It shows no other
// page, and closes on Esc and Ctrl+W.
class WebPageWindow {
public:
    // address: the site's page; empty shows the bundled page at once.
    explicit WebPageWindow(const QString& address);

    void show();
    // Called each time a page has been shown whole: the site's, or the bundled one in its place.
    void when_shown(std::function<void()> call);

    QWebEngineView& view_widget() { return view; }
    const QString& asked_address() const { return address; }

private:
    void on_loading(const QWebEngineLoadingInfo& info);
    void show_bundled_page();
    void close_on_keys();

    // Kept in memory only: the window leaves no cookies, cache or history on the disk.
    QWebEngineProfile profile;
    QWebEngineView view;
    GuardedPage* page;
    QString address;
    bool bundled = false;
    bool site_shown = false;
    std::function<void()> shown;
};

} // namespace orvik
