/*
 * Registers the Gallery QML module's types and lists page names from the resource directory, which
 * are found once and kept in a function-local static.
 */
#include "gallerytypes.h"

#include "filetablemodel.h"
#include "inview.h"

#include <QDir>
#include <QQmlEngine>

QStringList GalleryPages::names() const
{
    static const QStringList pages = [] {
        QStringList found = QDir(QStringLiteral(":/gallery/pages"))
                                .entryList({QStringLiteral("*Page.qml")}, QDir::Files, QDir::Name);
        for (QString &page : found)
            page.chop(int(qstrlen("Page.qml")));
        return found;
    }();
    return pages;
}

void registerGalleryTypes()
{
    qmlRegisterType<FileTableModel>("Gallery", 1, 0, "FileTableModel");
    qmlRegisterType<InView>("Gallery", 1, 0, "InView");
    qmlRegisterSingletonType<GalleryPages>("Gallery", 1, 0, "GalleryPages",
                                           [](QQmlEngine *, QJSEngine *) { return new GalleryPages; });
}
