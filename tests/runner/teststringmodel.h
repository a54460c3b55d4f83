#pragma once

#include <QAbstractListModel>
#include <QStringList>

// A list model made in C++ (a QAbstractItemModel, unlike QML's own models), for tests of
// views and combo boxes: one row per text under the role "display".
class TestStringModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList texts READ texts WRITE setTexts NOTIFY textsChanged FINAL)
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList texts() const { return m_texts; }
    void setTexts(const QStringList &texts);
    Q_INVOKABLE void append(const QString &text);
    Q_INVOKABLE void setText(int row, const QString &text);

Q_SIGNALS:
    void textsChanged();

private:
    QStringList m_texts;
};
