#pragma once
#include <QString>
#include <string>
#include <vector>

namespace orvik {

// One block of the sheet's text, a paragraph or the text of one table cell, written as HTML in which
// no number is ever broken across two lines, in a web browser or in Qt's rich-text engine.
//
// Each number ("(-0.75)", "1.23e+06", "-√3", "≈ 5.46") stands in a span of class "number", which
// the page's style sets `white-space: nowrap`: a browser keeps that on one line. Qt's engine reads
// the property only as making the span's spaces unbreakable, and still breaks where its own line
// breaker finds a place, such as after the "1." of a block that begins "1.5"; so the span also
// writes its spaces as no-break spaces and puts a word joiner (U+2060, unseen and unread) at each
// place inside it where Qt would break this block. Space at the block's edges, which the engine
// would drop, is kept as no-break space.
class BlockHtml {
public:
    void add_text(const std::string& text);       // upright: numbers, operators, words
    void add_variable(const std::string& text);   // in italics
    void add_power(const std::string& text);      // raised as an exponent

    std::string html() const;

private:
    struct Part {
        QString text;
        QString opening, closing;   // its tags
        bool upright;               // whether numbers are looked for in it
    };
    std::vector<Part> parts;
};

} // namespace orvik
