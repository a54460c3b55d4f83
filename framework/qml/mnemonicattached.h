// Keyboard mnemonics for QML controls: the attached `Tessaro.MnemonicData`.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqml.h>

class QQuickItem;
class QQuickWindow;

// Gives each enabled, labelled item one letter of its label, reachable as Alt+letter: the
// letter the label asks for, else one the manager chooses, unique in the item's window among
// the letters chosen so and apart from those asked for. The label is plain text: "&x" asks
// for x, "&&" is one "&".
class MnemonicAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MnemonicData)
    QML_ATTACHED(MnemonicAttached)
    QML_UNCREATABLE("MnemonicData is an attached property")

    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    // Declared as int: QML hands enum values over as ints, and a property of the enum's
    // own type makes every binding to it take the engine's slow, variant-converting write.
    Q_PROPERTY(int controlType READ controlType WRITE setControlType NOTIFY controlTypeChanged FINAL)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged FINAL)
    // The label as rich text: escaped, the mnemonic letter underlined.
    Q_PROPERTY(QString richTextLabel READ richTextLabel NOTIFY richTextLabelChanged FINAL)
    // "Alt+<letter>" while a letter is held, else empty.
    Q_PROPERTY(QString sequence READ sequence NOTIFY sequenceChanged FINAL)

public:
    // Higher kinds may take a letter held by a lower kind, which then picks another. A
    // letter asked for with "&" is always that label's, whatever its kind.
    enum ControlType : int { // fixed type: QML may write any int
        ActionElement,
        DialogButton,
        MenuItem,
        FormLabel,
        SecondaryControl,
    };
    Q_ENUM(ControlType)

    explicit MnemonicAttached(QObject *parent = nullptr);
    ~MnemonicAttached() override;

    bool enabled() const;
    void setEnabled(bool enabled);
    ControlType controlType() const;
    void setControlType(ControlType type);
    void setControlType(int type) { setControlType(static_cast<ControlType>(type)); }
    QString label() const;
    void setLabel(const QString &label);
    QString richTextLabel() const;
    QString sequence() const;

    static MnemonicAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void enabledChanged();
    void controlTypeChanged();
    void labelChanged();
    void richTextLabelChanged();
    void sequenceChanged();

private:
    struct Pool;
    static QHash<QQuickWindow *, Pool *> &pools();
    static Pool *poolFor(QQuickWindow *window, bool create);
    // Leaves the pool of `window`, which goes when its last member does.
    void leavePool(QQuickWindow *window);
    int weight() const;
    // The place of the letter at `index` in this member's order of preference (lower first).
    int rankOf(int index) const;
    // Whether this member would rather hold `letter` than the letter it holds, if any.
    bool prefers(QChar letter) const;
    void parseLabel();
    void setWindow(QQuickWindow *window);
    // Gives the held letter back (returned; null when none).
    QChar drop();
    // Lets the members of the window that prefer `letter`, freed just now, take it.
    void retry(QChar letter);
    static void offer(Pool *pool, QChar letter, const MnemonicAttached *except);
    // Drops the held letter; members of the window that prefer it try for it soon after.
    void release();
    // Picks a letter when enabled, labelled and in a window; may take one from a weaker holder.
    void assign();
    void updateOutputs();
    // Shown again after keeping its label: the label it should show now.
    void updateHeldLabel();

    QPointer<QQuickWindow> m_window;
    QQuickWindow *m_poolKey = nullptr;
    bool m_enabled = true;
    ControlType m_controlType = ActionElement;
    QString m_label;
    // The label without mnemonic markers, the explicitly asked letter's index in it (-1:
    // none) and the index of the held letter (-1: none).
    QString m_text;
    int m_explicitIndex = -1;
    int m_letterIndex = -1;
    QChar m_letter;
    // Whether the held letter is the one the label asks for (then it is in the pool's
    // marked letters, not among its holders).
    bool m_letterMarked = false;
    QString m_richTextLabel;
    QString m_sequence;
    // The letter m_sequence was last made for.
    QChar m_sequenceLetter;
    // The label that an item shows is kept while the item is not shown (see updateOutputs):
    // whether it is being kept, the text it was made from, and whether the item left a
    // window that still exists (a closed pop-up) rather than one that went away.
    bool m_richTextLabelHeld = false;
    QString m_richTextLabelText;
    bool m_leftLiveWindow = false;
};
