#pragma once

#include <QAbstractTableModel>

// A table of `rows` by `columns` cells for the header view tests: cell text "r,c", header
// text "Column c" and "Row r" (display role) unless renamed.
class TestTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rows() const { return m_rows; }
    void setRows(int rows);
    int columns() const { return m_columns; }
    void setColumns(int columns);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Renames one header section and reports the change, as an editable model does.
    Q_INVOKABLE void setHeaderText(Qt::Orientation orientation, int section, const QString &text);

Q_SIGNALS:
    void rowsChanged();
    void columnsChanged();

private:
    int m_rows = 3;
    int m_columns = 3;
    QHash<QPair<int, int>, QString> m_headerTexts;
};
