/*
 * Loads Qt's base catalogue for Italian into a translator the application owns, and installs it
 * only if the load succeeds.
 */
#include "desktop/italian_toolkit.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvik {

void speak_italian()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace orvik
