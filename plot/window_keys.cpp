/*
 * Joins the rows of window_keys, in table order, into one text to be spoken.
 */
#include "plot/window_keys.h"

#include <QStringList>

namespace orvik {

QString window_keys_list()
{
    QStringList rows;
    // Decoded as UTF-8 for accented letters, as in "Pagina giù".
    for (const WindowKey& key : window_keys)
        rows << QString::fromUtf8(key.keys) + ": " + QString::fromUtf8(key.does);
    return "Tasti. " + rows.join("; ") + ".";
}

} // namespace orvik
