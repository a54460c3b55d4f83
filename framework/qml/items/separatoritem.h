// `Tessaro.Separator`: a line over the item's whole size in the separator colour of its theme.
#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>

namespace Tessaro {

namespace Platform {
class PlatformTheme;
}

class SeparatorItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Separator)
    Q_PROPERTY(Weight weight READ weight WRITE setWeight NOTIFY weightChanged FINAL)

public:
    enum class Weight { Normal, Light };
    Q_ENUM(Weight)

    explicit SeparatorItem(QQuickItem *parent = nullptr);

    Weight weight() const { return m_weight; }
    void setWeight(Weight weight);

Q_SIGNALS:
    void weightChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    // Also called after every size change: a change of size asks for a new node by itself.
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    void attachTheme();
    void updateColor();

    Weight m_weight = Weight::Normal;
    QPointer<Platform::PlatformTheme> m_theme;
    QColor m_color;
};

} // namespace Tessaro
