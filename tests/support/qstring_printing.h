#pragma once
// QStrings in test failure messages as their text in quotes, rather than as the bytes of the object.
// Found by GoogleTest through the argument's namespace, which for QString is the global one.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
