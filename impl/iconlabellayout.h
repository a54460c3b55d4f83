/*
 * Declares the QML item whose whole state lives in an IconLabelLayoutPrivate that it owns through
 * `d`; each accessor and setter reads or writes that object. The two components are REQUIRED, and
 * the icon and label items are made from them. hasIcon, hasLabel, the two rects, the available
 * sizes and the four display flags are read-only outputs that announce changes through their own
 * signals. Layout runs again through relayout(), geometryChange() and componentComplete().
 */
#pragma once

#include "qquickicon.h"

#include <QFont>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlComponent;
// Defined in iconlabellayout_p.h; only a forward declaration is needed here because the class
// holds it through a pointer.
class IconLabelLayoutPrivate;

// Places an icon item and a label item, both created from components that
// the user supplies, inside the paddings by display mode, alignment and
// mirroring, and derives its implicit size from theirs.
class IconLabelLayout : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQmlComponent *iconComponent READ iconComponent WRITE setIconComponent REQUIRED FINAL)
    Q_PROPERTY(QQmlComponent *labelComponent READ labelComponent WRITE setLabelComponent REQUIRED FINAL)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY hasIconChanged FINAL)
    Q_PROPERTY(bool hasLabel READ hasLabel NOTIFY hasLabelChanged FINAL)
    Q_PROPERTY(Solvane::QQuickIcon icon READ icon WRITE setIcon NOTIFY iconChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QRectF iconRect READ iconRect NOTIFY iconRectChanged FINAL)
    Q_PROPERTY(QRectF labelRect READ labelRect NOTIFY labelRectChanged FINAL)
    Q_PROPERTY(qreal availableWidth READ availableWidth NOTIFY availableWidthChanged FINAL)
    Q_PROPERTY(qreal availableHeight READ availableHeight NOTIFY availableHeightChanged FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding NOTIFY leftPaddingChanged FINAL)
    Q_PROPERTY(qreal rightPadding READ rightPadding WRITE setRightPadding NOTIFY rightPaddingChanged FINAL)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged FINAL)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged FINAL)
    Q_PROPERTY(bool mirrored READ isMirrored WRITE setMirrored NOTIFY mirroredChanged FINAL)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged FINAL)
    Q_PROPERTY(Display display READ display WRITE setDisplay NOTIFY displayChanged FINAL)
    Q_PROPERTY(bool iconOnly READ iconOnly NOTIFY iconOnlyChanged FINAL)
    Q_PROPERTY(bool textOnly READ textOnly NOTIFY textOnlyChanged FINAL)
    Q_PROPERTY(bool textBesideIcon READ textBesideIcon NOTIFY textBesideIconChanged FINAL)
    Q_PROPERTY(bool textUnderIcon READ textUnderIcon NOTIFY textUnderIconChanged FINAL)
    // Whether the control gives the left or right side its wide text padding. The sides
    // are physical and stay put in a mirrored layout: text with no icon before it widens
    // the left, any label the right.
    Q_PROPERTY(bool wideLeftPadding READ wideLeftPadding NOTIFY wideLeftPaddingChanged FINAL)
    Q_PROPERTY(bool wideRightPadding READ hasLabel NOTIFY hasLabelChanged FINAL)
    QML_ELEMENT

public:
    // A fixed type: QML may write any int, and one outside the four counts as beside.
    enum Display : int {
        // TextBesideIcon, not this first value, is the default the private object starts with.
        IconOnly,
        TextOnly,
        TextBesideIcon,
        TextUnderIcon,
    };
    // Registers the names with the meta-object, so QML can write `display` by name.
    Q_ENUM(Display)

    explicit IconLabelLayout(QQuickItem *parent = nullptr);
    // Declared out of line because `d` is a unique_ptr to a type that is incomplete here; the
    // destructor must be defined where IconLabelLayoutPrivate is complete.
    ~IconLabelLayout() override;

    QQmlComponent *iconComponent() const;
    // The private object keeps the component in a QPointer, so a component that is destroyed later
    // reads back as null.
    void setIconComponent(QQmlComponent *component);

    QQmlComponent *labelComponent() const;
    void setLabelComponent(QQmlComponent *component);

    bool hasIcon() const;
    // Also backs wideRightPadding, so hasLabelChanged notifies both properties at once.
    bool hasLabel() const;

    Solvane::QQuickIcon icon() const;
    void setIcon(const Solvane::QQuickIcon &icon);

    QString text() const;
    void setText(const QString &text);

    QFont font() const;
    void setFont(const QFont &font);

    QColor color() const;
    void setColor(const QColor &color);

    QRectF iconRect() const;
    QRectF labelRect() const;

    qreal availableWidth() const;
    qreal availableHeight() const;

    qreal spacing() const;
    void setSpacing(qreal spacing);

    qreal leftPadding() const;
    void setLeftPadding(qreal padding);

    qreal rightPadding() const;
    void setRightPadding(qreal padding);

    qreal topPadding() const;
    void setTopPadding(qreal padding);

    qreal bottomPadding() const;
    void setBottomPadding(qreal padding);

    bool isMirrored() const;
    void setMirrored(bool mirrored);

    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    Display display() const;
    void setDisplay(Display display);

    bool iconOnly() const;
    bool textOnly() const;
    bool textBesideIcon() const;
    bool textUnderIcon() const;
    // Its signal comes from updateHasIcon(), which compares it with the value captured before
    // hasIcon was updated.
    bool wideLeftPadding() const;

Q_SIGNALS:
    void iconComponentChanged();
    void labelComponentChanged();
    void hasIconChanged();
    void hasLabelChanged();
    void iconChanged();
    // This signal and fontChanged carry the new value; the other change signals carry nothing.
    void textChanged(const QString &text);
    void fontChanged(const QFont &font);
    void colorChanged();
    void iconRectChanged();
    void labelRectChanged();
    void availableWidthChanged();
    void availableHeightChanged();
    void spacingChanged();
    void topPaddingChanged();
    void leftPaddingChanged();
    void rightPaddingChanged();
    void bottomPaddingChanged();
    void mirroredChanged();
    void alignmentChanged();
    void displayChanged();
    void iconOnlyChanged();
    void textOnlyChanged();
    void textBesideIconChanged();
    void textUnderIconChanged();
    void wideLeftPaddingChanged();

public Q_SLOTS:
    // A slot, so it can be connected directly to any signal that should trigger a new layout.
    void relayout();

protected:
    // While the implicit size is being stored, a change does not start a nested relayout. While a
    // setter runs, the relayout is deferred until the outermost SetterScope ends.
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;

private:
    friend class IconLabelLayoutPrivate;
    // The private object holds `q` back to this item and stays alive for as long as the item does.
    std::unique_ptr<IconLabelLayoutPrivate> d;
};
