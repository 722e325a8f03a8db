#include "sheet/page_layout.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace orvik {

namespace {

// Rows that go into a column together: a heading with the row after it.
struct Block {
    std::size_t first, end; // rows [first, end)
};

std::vector<Block> blocks_of(const std::vector<SheetRow>& rows)
{
    std::vector<Block> blocks;
    std::size_t first = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].keep_with_next || i + 1 == rows.size()) {
            blocks.push_back({first, i + 1});
            first = i + 1;
        }
    return blocks;
}

class Columns {
public:
    Columns(const std::vector<SheetRow>& rows_, std::vector<Block> blocks_)
        : rows(rows_)
        , blocks(std::move(blocks_)) { }

    std::size_t block_count() const { return blocks.size(); }

    // The height of blocks [first, end) in one column; the space above the first is dropped.
    double height(std::size_t first, std::size_t end) const
    {
        double height = 0;
        for (std::size_t b = first; b < end; ++b)
            for (std::size_t r = blocks[b].first; r < blocks[b].end; ++r)
                height += rows[r].height() + (b == first && r == blocks[b].first ? 0 : rows[r].space_above);
        return height;
    }

    // The most blocks from `first` that fit in `room`, one at least.
    std::size_t fill(std::size_t first, double room) const
    {
        std::size_t end = first + 1;
        while (end < blocks.size() && height(first, end + 1) <= room)
            ++end;
        return std::min(end, blocks.size());
    }

    // Where blocks [first, end) divide between two columns of `room` so that they end nearest each
    // other; none when they do not fit.
    std::optional<std::size_t> balance(std::size_t first, std::size_t end, double room) const
    {
        std::optional<std::size_t> best;
        double best_height = std::numeric_limits<double>::max();
        for (std::size_t split = first; split <= end; ++split) {
            const double left = height(first, split), right = height(split, end);
            if (left > room || right > room)
                continue;
            if (std::max(left, right) < best_height - 1e-9) {
                best_height = std::max(left, right);
                best = split;
            }
        }
        return best;
    }

    // Puts blocks [first, end) one under another from `top_left`.
    void place(SheetPage& page, std::size_t first, std::size_t end, QPointF top_left) const
    {
        double y = top_left.y();
        for (std::size_t b = first; b < end; ++b)
            for (std::size_t r = blocks[b].first; r < blocks[b].end; ++r) {
                if (b != first || r != blocks[b].first)
                    y += rows[r].space_above;
                page.rows.push_back({r, QPointF(top_left.x(), y)});
                y += rows[r].height();
            }
    }

private:
    const std::vector<SheetRow>& rows;
    const std::vector<Block> blocks;
};

} // namespace

std::vector<SheetPage> lay_out_pages(const std::vector<SheetRow>& rows, const PageFrame& frame)
{
    const Columns columns(rows, blocks_of(rows));
    const std::size_t count = columns.block_count();
    const double second_left = frame.column_width() + frame.gap;
    std::vector<SheetPage> pages;
    std::size_t first = 0;
    do {
        const double top = pages.empty() ? frame.first_top : 0;
        const double room = frame.height - top;
        SheetPage page;
        if (const auto split = columns.balance(first, count, room)) {
            columns.place(page, first, *split, QPointF(0, top));
            columns.place(page, *split, count, QPointF(second_left, top));
            first = count;
        } else {
            const std::size_t middle = columns.fill(first, room);
            const std::size_t end = middle < count ? columns.fill(middle, room) : count;
            columns.place(page, first, middle, QPointF(0, top));
            columns.place(page, middle, end, QPointF(second_left, top));
            first = end;
        }
        pages.push_back(std::move(page));
    } while (first < count);
    return pages;
}

} // namespace orvik
