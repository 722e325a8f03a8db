/*
 * Turns figure rectangles, given as fractions with y growing upwards, into pixel rectangles and
 * lays out elements by them. The list of entries is the record of what the layout holds: add
 * appends to it and takeAt erases from it. Each layout pass walks the list and works out every
 * rectangle afresh from the layout's current one.
 */
#include "figure/fraction_layout.h"
#include <cmath>

namespace orvik {

QRect pixel_rect(const Rect& r, const QRect& whole)
{
    auto px = [&](double fraction) { return whole.left() + static_cast<int>(std::lround(fraction * whole.width())); };
    auto py = [&](double fraction) {
        return whole.top() + static_cast<int>(std::lround((1.0 - fraction) * whole.height()));
    };
    // Edges are rounded rather than sizes, so rectangles that share an edge meet without a gap: in
    // a whole 101 wide starting at 0, an edge at 0.5 is 50.5, rounded to 51 for both neighbours.
    int left = px(r.left);
    int right = px(r.left + r.width);
    int top = py(r.bottom + r.height);
    int bottom = py(r.bottom);
    // A rectangle too thin for the figure's size still gets one pixel each way.
    return QRect(left, top, std::max(right - left, 1), std::max(bottom - top, 1));
}

// Elements are deleted here, while take() still works for them.
FractionLayout::~FractionLayout()
{
    clear();
}

void FractionLayout::add(QCPLayoutElement* element, Rect r)
{
    entries_.push_back({element, r});
    adoptElement(element);
}

int FractionLayout::elementCount() const
{
    return static_cast<int>(entries_.size());
}

QCPLayoutElement* FractionLayout::elementAt(int index) const
{
    if (index < 0 || index >= elementCount())
        return nullptr;
    return entries_[static_cast<std::size_t>(index)].element;
}

QCPLayoutElement* FractionLayout::takeAt(int index)
{
    QCPLayoutElement* element = elementAt(index);
    if (!element)
        return nullptr;
    releaseElement(element);
    // Later elements move down by one index here, so indices held from before are no longer valid.
    entries_.erase(entries_.begin() + index);
    return element;
}

bool FractionLayout::take(QCPLayoutElement* element)
{
    for (int i = 0; i < elementCount(); ++i) {
        if (elementAt(i) == element) {
            takeAt(i);
            return true;
        }
    }
    return false;
}

void FractionLayout::updateLayout()
{
    for (const Entry& e : entries_)
        e.element->setOuterRect(pixel_rect(e.r, rect()));
}

} // namespace orvik
