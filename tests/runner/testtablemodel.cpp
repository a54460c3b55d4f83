/*
 * Implements a flat table whose cell texts are computed from row and column, with counts that can
 * be resized and header texts that can be overridden per section. The setters clamp negative
 * counts to zero and reset the model only when the count changes. headerData checks texts stored
 * by setHeaderText, keyed by orientation and section, before falling back to generated labels.
 */
#include "testtablemodel.h"

void TestTableModel::setRows(int rows)
{
    rows = qMax(0, rows);
    // Equal counts skip the reset and the change signal, so views keep their state.
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
    emit rowsChanged();
}

void TestTableModel::setColumns(int columns)
{
    columns = qMax(0, columns);
    if (columns == m_columns)
        return;
    beginResetModel();
    m_columns = columns;
    endResetModel();
    emit columnsChanged();
}

int TestTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int TestTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant TestTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    // Row 2, column 0 gives "2,0".
    return QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
}

QVariant TestTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int count = orientation == Qt::Horizontal ? m_columns : m_rows;
    // Stored texts for sections past the current count are hidden but kept, and reappear if the
    // count grows back.
    if (section < 0 || section >= count || role != Qt::DisplayRole)
        return {};
    const auto custom = m_headerTexts.constFind({int(orientation), section});
    if (custom != m_headerTexts.constEnd())
        return *custom;
    return orientation == Qt::Horizontal ? QStringLiteral("Column %1").arg(section)
                                         : QStringLiteral("Row %1").arg(section);
}

void TestTableModel::setHeaderText(Qt::Orientation orientation, int section, const QString &text)
{
    // A later call replaces the earlier text for that section; the section is not range-checked.
    m_headerTexts.insert({int(orientation), section}, text);
    emit headerDataChanged(orientation, section, section);
}
