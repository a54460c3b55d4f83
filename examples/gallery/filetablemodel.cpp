/*
 * Serves a fixed table of five files to a flat Qt table model. Rows come from the files array,
 * columns and horizontal headers from the column titles, and vertical headers number the rows. A
 * valid parent has no children, so the model stays one level deep.
 */
#include "filetablemodel.h"

#include <array>

namespace {

struct File
{
    const char *name;
    const char *size;
    const char *modified;
};

constexpr std::array files{
    File{"report.odt", "12 kB", "Monday"},
    File{"photo.png", "2.1 MB", "Tuesday"},
    File{"notes.txt", "1 kB", "Today"},
    File{"budget.ods", "48 kB", "Last week"},
    File{"slides.odp", "5.3 MB", "Yesterday"},
};

constexpr std::array columns{"Name", "Size", "Modified"};

} // namespace

int FileTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(files.size());
}

int FileTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns.size());
}

QVariant FileTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    // checkIndex has confirmed that row and column lie within rowCount and columnCount, so the row
    // indexes files directly and column 2 reaches the default case.
    const File &file = files[size_t(index.row())];
    switch (index.column()) {
    case 0:
        return QString::fromUtf8(file.name);
    case 1:
        return QString::fromUtf8(file.size);
    default:
        return QString::fromUtf8(file.modified);
    }
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return size_t(section) < columns.size() ? QVariant(QString::fromUtf8(columns[size_t(section)])) : QVariant();
    // Vertical sections count from 1: section 0 shows 1, section 4 shows 5, and section 5 gets
    // nothing.
    return size_t(section) < files.size() ? QVariant(section + 1) : QVariant();
}
