#pragma once
#include <string>

#include "analysis/coefficient_set.h"

class QListWidget;
class QStackedWidget;
class QWidget;

namespace orvik {

class FloatEntry;

// Where the explore window starts from typed texts of a, b and c: each its number, an empty or
// unreadable one the plain parabola's (a 1, b 0, c 0), for there is nothing to explore at a = 0 unless
// it was asked for.
CoefficientSet explore_start(const std::string& a, const std::string& b, const std::string& c);

// F3 in the entry window: the explore window from the form's a, b and c.
void add_explore_key(QWidget* window, const FloatEntry& form);

// The problems window's last entry, "Esplora a, b, c", with its page; whether it is the one chosen.
void add_explore_entry(QListWidget* list, QStackedWidget* pages);
bool explore_chosen(const QListWidget* list);

} // namespace orvik
