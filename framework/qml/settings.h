// Device and input state for QML: `Tessaro.Settings`.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

class TessaroSettings : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON

    Q_PROPERTY(bool isMobile READ isMobile WRITE setIsMobile NOTIFY isMobileChanged FINAL)
    Q_PROPERTY(bool tabletMode READ tabletMode WRITE setTabletMode NOTIFY tabletModeChanged FINAL)
    // True while the latest input came from a touch screen; a mouse or key event ends it.
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput WRITE setHasTransientTouchInput NOTIFY hasTransientTouchInputChanged FINAL)

public:
    explicit TessaroSettings(QObject *parent = nullptr);
    ~TessaroSettings() override;

    bool isMobile() const;
    void setIsMobile(bool mobile);
    bool tabletMode() const;
    void setTabletMode(bool tablet);
    bool hasTransientTouchInput() const;
    void setHasTransientTouchInput(bool touch);

Q_SIGNALS:
    void isMobileChanged();
    void tabletModeChanged();
    void hasTransientTouchInputChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_isMobile = false;
    bool m_tabletMode = false;
    bool m_hasTransientTouchInput = false;
};
