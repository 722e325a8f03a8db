#pragma once
#include "analysis/coefficient_set.h"

#include <optional>
#include <string>

class QEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace orvik {

// What one field shows, read and written as text.
class FieldText {
public:
    explicit FieldText(QLineEdit* field = nullptr) : field(field) {}
    QLineEdit* control() const { return field; }
    std::string get() const;
    // Writing the text the field already shows changes nothing, so the insertion point and a
    // selection stay where the user put them; a new text moves the insertion point back by
    // the characters it lost.
    void set(const std::string& text) const;

private:
    QLineEdit* field;
};

// The border of a number field: 4:1 against the window's grey, thicker and blue with the focus.
void draw_clear_border(QLineEdit* field);

// The entry form: the heading and the nine numeric fields with their captions, in rows 1 to 12
// of the entry window's grid.
class FloatEntry {
public:
    explicit FloatEntry(QWidget* root);

    // Cleans all nine fields; runs on every key release in any of them. A field with the focus whose
    // text the cleaning changed says what it now holds ("a: 23", "a: vuoto").
    void validate(QEvent* event);
    // The same cleaning without a key, for text that reached a field some other way.
    void clean();

    // The nine values, or nothing at the first text that is not a number. Empty a, b and c
    // fields are filled with "0" on the way; the fields after a failing one are left alone.
    // Each value comes with the text it was read from (values.typed), empty for one not given.
    std::optional<CoefficientSet> get();
    // The field whose text the last get could not read; nullptr when it read all nine.
    QLineEdit* unreadable() const { return unread; }

    QLineEdit* entry1 = nullptr;
    QLineEdit* entry2 = nullptr;
    QLineEdit* entry3 = nullptr;
    QLineEdit* entry4 = nullptr;
    QLineEdit* entry5 = nullptr;
    QLineEdit* entry6x = nullptr;
    QLineEdit* entry6y = nullptr;
    QLineEdit* entry6x2 = nullptr;
    QLineEdit* entry6y2 = nullptr;

    FieldText text1, text2, text3, text4, text5, text6x, text6y, text6x2, text6y2;

private:
    // The caption at the right of its cell in the given column, then the field at the left of the
    // next column; the field's text member is bound to it. The caption names the field for a screen
    // reader, which also reads the description.
    QLineEdit* make_field(QWidget* root, int row, int column, const char* caption_text, const char* colour,
                          const char* description, FieldText& text);

    QLineEdit* unread = nullptr;
    QLabel* announcer = nullptr;   // says what the cleaning left in the field being typed in
};

} // namespace orvik
