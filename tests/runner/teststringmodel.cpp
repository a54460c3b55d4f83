/*
 * Serves a QStringList as a flat list model under the single role "display". rowCount and data
 * read m_texts directly, and each change to m_texts sits between the matching model notifications,
 * with textsChanged emitted last so that views see the rows change before QML bindings on texts
 * update.
 */
#include "teststringmodel.h"

int TestStringModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant TestStringModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || role != Qt::DisplayRole)
        return {};
    return m_texts.at(index.row());
}

QHash<int, QByteArray> TestStringModel::roleNames() const
{
    return {{Qt::DisplayRole, QByteArrayLiteral("display")}};
}

void TestStringModel::setTexts(const QStringList &texts)
{
    if (texts == m_texts)
        return;
    // The whole list may differ anywhere, so it is announced as a reset rather than as row inserts
    // or removals.
    beginResetModel();
    m_texts = texts;
    endResetModel();
    Q_EMIT textsChanged();
}

void TestStringModel::append(const QString &text)
{
    const int row = int(m_texts.size());
    beginInsertRows({}, row, row);
    m_texts.append(text);
    endInsertRows();
    Q_EMIT textsChanged();
}

void TestStringModel::setText(int row, const QString &text)
{
    // An out-of-range row or an equal text emits nothing; for example, row 3 of a three-row model
    // is ignored.
    if (row < 0 || row >= m_texts.size() || m_texts.at(row) == text)
        return;
    m_texts[row] = text;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
    Q_EMIT textsChanged();
}
