#pragma once
#include <QString>
#include <QWebEngineView>

class QWebEngineLoadingInfo;

namespace orvik {

// The window of "Apri Browser": the information page from the maker's site, or the page
// bundled with the program when no site is set or the site cannot be reached.
class WebPageWindow {
public:
    // address: the site's page; empty shows the bundled page at once.
    explicit WebPageWindow(const QString& address);

    void show();

private:
    void on_loading(const QWebEngineLoadingInfo& info);
    void show_bundled_page();
    void report_and_close();

    QWebEngineView view;
    QString address;
    bool bundled = false;
    QString probe_file;
};

} // namespace orvik
