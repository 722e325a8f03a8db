#include "sheet/text_reach.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace orvik {

namespace {

// The right end of the block's widest line, in the document's coordinates.
double block_reach(const QTextDocument& document, const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    // Where the layout's own coordinates begin in the document's.
    const double origin = document.documentLayout()->blockBoundingRect(block).left() - layout->boundingRect().left();
    double reach = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        reach = std::max(reach, origin + line.x() + line.naturalTextWidth());
    }
    return reach;
}

} // namespace

double text_reach(const QTextDocument& document)
{
    double reach = document.size().width();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.layout())
            reach = std::max(reach, block_reach(document, block));
    return reach;
}

} // namespace orvik
