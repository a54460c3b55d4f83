#pragma once

#include <QObject>
#include <QStringList>

// The type names that have a page under pages/ (<Type>Page.qml), in name order.
class GalleryPages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names CONSTANT)
public:
    using QObject::QObject;
    QStringList names() const;
};

// The module "Gallery" that the gallery's documents import: the table's model, the page
// names and what tells a held pop-up whether its place is in view. Shared by the gallery
// and its test.
void registerGalleryTypes();
