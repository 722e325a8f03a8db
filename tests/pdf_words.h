#pragma once
// The words of a PDF as pdftotext finds them, with their places, for the tests of the solution pages.
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include "support/tool_run.h"

namespace orvik::testing {

// A word of a PDF as pdftotext finds it, and where it stands on the page, in points from its top left.
struct PdfWord {
    QString text;
    double left, top, right, bottom;
    int page; // from 1
};

inline std::vector<PdfWord> pdf_words(const QString& path)
{
    std::vector<PdfWord> words;
    QXmlStreamReader xml(tool_output("pdftotext", {"-bbox", "-enc", "UTF-8", path, "-"}));
    int page = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("page"))
            ++page;
        if (!xml.isStartElement() || xml.name() != QLatin1String("word"))
            continue;
        const auto at = [&](const char* name) { return xml.attributes().value(name).toDouble(); };
        const double left = at("xMin"), top = at("yMin"), right = at("xMax"), bottom = at("yMax");
        words.push_back({xml.readElementText(), left, top, right, bottom, page});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return words;
}

// The words of the sheet, below the figure (which has numbers of its own): on the first page from the
// sheet's title down, and from as high again in the second column, whose first line may stand
// higher; every word of the pages after it.
inline std::vector<PdfWord> sheet_words(const std::vector<PdfWord>& page)
{
    const auto title = std::find_if(page.begin(), page.end(), [](const PdfWord& w) { return w.text == "soluzione"; });
    if (title == page.end()) {
        ADD_FAILURE() << "no sheet title on the page";
        return {};
    }
    const double top = title->top - (title->bottom - title->top);
    std::vector<PdfWord> words;
    std::copy_if(page.begin(), page.end(), std::back_inserter(words),
                 [top](const PdfWord& w) { return w.page > 1 || w.top >= top; });
    return words;
}

} // namespace orvik::testing
