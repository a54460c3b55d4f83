#pragma once

#include "cornerrectangle.h"

#include <QPointer>

class ColorFade;

// The raised look that the push buttons, the combo box, the check and radio boxes and the
// slider and switch handles share: the fill is the alternate
// background while `highlightBackground` holds, transparent (`flatColor`) when flat, else the
// background; the border is the focus colour while `highlightBorder` holds, else
// `idleBorderColor`. A change into a highlight fades (ColorFade), the change back does not.
// It holds the small shadow, hidden while down and never under a flat, editable or disabled
// face, and the focus ring, shown on visual focus. The documents bind the states.
//
// Native: every button carries one, and the rule as bindings and fades costs each of them
// more than this. The colours are written as the fades see them, so a document that binds
// `color` itself (the delay button) keeps its own fill.
class ButtonFace : public CornerRectangle
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool highlightBackground READ highlightBackground WRITE setHighlightBackground NOTIFY highlightBackgroundChanged FINAL)
    Q_PROPERTY(bool highlightBorder READ highlightBorder WRITE setHighlightBorder NOTIFY highlightBorderChanged FINAL)
    Q_PROPERTY(bool flat READ isFlat WRITE setFlat NOTIFY flatChanged FINAL)
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable NOTIFY editableChanged FINAL)
    Q_PROPERTY(bool down READ isDown WRITE setDown NOTIFY downChanged FINAL)
    Q_PROPERTY(bool visualFocus READ hasVisualFocus WRITE setVisualFocus NOTIFY visualFocusChanged FINAL)
    Q_PROPERTY(QColor idleBorderColor READ idleBorderColor WRITE setIdleBorderColor NOTIFY idleBorderColorChanged FINAL)
    // The background colour made fully transparent: a flat face's fill.
    Q_PROPERTY(QColor flatColor READ flatColor NOTIFY flatColorChanged FINAL)

public:
    explicit ButtonFace(QQuickItem *parent = nullptr);

    bool highlightBackground() const { return m_highlightBackground; }
    void setHighlightBackground(bool highlight);
    bool highlightBorder() const { return m_highlightBorder; }
    void setHighlightBorder(bool highlight);
    bool isFlat() const { return m_flat; }
    void setFlat(bool flat);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    bool isDown() const { return m_down; }
    void setDown(bool down);
    bool hasVisualFocus() const { return m_visualFocus; }
    void setVisualFocus(bool visualFocus);
    QColor idleBorderColor() const { return m_idleBorderColor; }
    void setIdleBorderColor(const QColor &color);
    QColor flatColor() const { return m_flatColor; }

Q_SIGNALS:
    void highlightBackgroundChanged();
    void highlightBorderChanged();
    void flatChanged();
    void editableChanged();
    void downChanged();
    void visualFocusChanged();
    void idleBorderColorChanged();
    void flatColorChanged();

protected:
    // The item whose theme gives the colours, asked once on completion.
    virtual QQuickItem *themeItem() { return this; }
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private Q_SLOTS:
    void readTheme();

private:
    QColor fillColor() const;
    QColor borderColor() const;
    void updateFill();
    void updateBorder();
    void updateShadow();
    void makeShadow();
    // One of the module's documents, made as a child of the face.
    QQuickItem *makeChild(const QString &document);
    // Writes through the fade, which runs while `fades` holds; the fade is made on the
    // first change that would run it.
    void write(ColorFade *&fade, QObject *target, const QColor &color, bool fades);

    QPointer<QObject> m_theme;
    QQuickItem *m_shadow = nullptr;
    QQuickItem *m_focusRect = nullptr;
    ColorFade *m_fillFade = nullptr;
    ColorFade *m_borderFade = nullptr;
    QColor m_idleBorderColor;
    QColor m_flatColor;
    QColor m_backgroundColor;
    QColor m_alternateBackgroundColor;
    QColor m_focusColor;
    bool m_highlightBackground = false;
    bool m_highlightBorder = false;
    bool m_flat = false;
    bool m_editable = false;
    bool m_down = false;
    bool m_visualFocus = false;
    // The document set `color` itself: the fill is left to it.
    bool m_fillGiven = false;
    bool m_complete = false;
};

// A face inside a piece that selects the colours (the switch's handle in its indicator): it
// reads its parent's theme rather than attaching one of its own, which costs more than the
// read. A type of its own, so that every other face stays as it is.
class ParentThemeFace : public ButtonFace
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ButtonFace::ButtonFace;

protected:
    QQuickItem *themeItem() override;
};
