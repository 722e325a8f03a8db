// The information page bundled with the helper lists the plot window's keys as the window's own table
// of keys does: the same rows, in the same order, with the same keys.
#include "plot/window_keys.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace orvik {
namespace {

using KeyRows = std::vector<QStringList>;

QString page_text()
{
    QFile page(ORVIK_INFO_PAGE);
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

// The page's table of keys: for each row, the keys in its first cell.
KeyRows page_rows(const QString& page)
{
    KeyRows rows;
    const QRegularExpression table(R"(<table id="tasti">(.*?)</table>)",
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression row(R"(<tr><th>(.*?)</th>)");
    const QRegularExpression key(R"(<kbd>(.*?)</kbd>)");
    const QString keys_table = table.match(page).captured(1);
    for (const QRegularExpressionMatch& found : row.globalMatch(keys_table)) {
        QStringList keys;
        for (const QRegularExpressionMatch& one : key.globalMatch(found.captured(1)))
            keys << one.captured(1);
        rows.push_back(keys);
    }
    return rows;
}

// The page is Italian: the keys that are not written on the keyboard are named in Italian.
QString as_on_the_page(const QString& key)
{
    if (key == "arrows")
        return "frecce";
    if (key == "Space")
        return "Spazio";
    return key;
}

KeyRows window_rows()
{
    KeyRows rows;
    for (const WindowKey& row : window_keys) {
        QStringList keys;
        for (const QString& key : QString::fromUtf8(row.keys).split(", "))
            keys << as_on_the_page(key);
        rows.push_back(keys);
    }
    return rows;
}

std::string printed(const KeyRows& rows)
{
    std::string text;
    for (const QStringList& row : rows)
        text += "[" + row.join(" | ").toStdString() + "] ";
    return text;
}

TEST(InfoPage, ListsTheKeysOfThePlotWindowAsItsTableDoes)
{
    const QString page = page_text();
    ASSERT_FALSE(page.isEmpty()) << ORVIK_INFO_PAGE;
    const KeyRows on_page = page_rows(page);
    const KeyRows in_window = window_rows();
    EXPECT_EQ(on_page, in_window) << "page: " << printed(on_page) << "\nwindow: " << printed(in_window);
}

// What the fields accept today, and that the page is Italian throughout.
TEST(InfoPage, SaysWhatTheFieldsAcceptInItalian)
{
    const QString page = page_text();
    EXPECT_TRUE(page.contains(R"(<html lang="it">)"));
    for (const char* words : {"la virgola vale come punto decimale", "<code>1,5</code>", "<code>\u2212</code>",
                              "<kbd>Esc</kbd> o <kbd>Ctrl+W</kbd>", "~/Images/Orvik_graph"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(words))) << words;
    for (const char* english : {"English", "The nine fields", "only digits", "Keys:"})
        EXPECT_FALSE(page.contains(english)) << english;
}

} // namespace
} // namespace orvik
