#include "mnemonicattached.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qquickwindow_p.h>

#include <limits>
#include <utility>

struct MnemonicAttached::Pool {
    // The letters the manager chose, each held by one member.
    QHash<QChar, MnemonicAttached *> holders;
    // The letters that labels ask for with "&", and how many members mark each: never
    // chosen for another member while marked.
    QHash<QChar, int> marked;
    QList<MnemonicAttached *> members;
    // Letters given up by disabled, hidden or departed members, offered to the members
    // without one once the change that freed them is over (see release()).
    QList<QChar> freed;
    // One watch on the window for all its members.
    QMetaObject::Connection windowDestroyed;
};

QHash<QQuickWindow *, MnemonicAttached::Pool *> &MnemonicAttached::pools()
{
    static QHash<QQuickWindow *, Pool *> all;
    return all;
}

namespace {

// The control-type property is declared as int for QML's sake; compiled QML still looks
// the enum up by its name, so it is registered as a type of its own.
const int controlTypeMetaType = qRegisterMetaType<MnemonicAttached::ControlType>();

bool isCandidate(QChar c)
{
    return c.isLetterOrNumber();
}

// Whether `text`, given as it is, would show other characters than its own once read as
// markup: markup characters, a NUL (where the markup reader stops), and any white space
// that markup would collapse or drop (runs, ends, line breaks, tabs).
bool needsEscape(QStringView text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'<':
        case u'>':
        case u'&':
        case u'"':
        case u'\0':
            return true;
        case u' ':
            if (i == 0 || i == size - 1 || text.at(i - 1).isSpace() || text.at(i + 1).isSpace())
                return true;
            break;
        default:
            if (c.isSpace())
                return true;
        }
    }
    return false;
}

// Appends the markup that shows exactly the characters of text.mid(from, length) of
// `text` (which gives the neighbours that decide how a space is written).
void appendEscaped(QString &out, QStringView text, qsizetype from, qsizetype length)
{
    const qsizetype size = text.size();
    for (qsizetype i = from; i < from + length; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'\n':
        case 0x2028: // line separator: a line break in plain text too
            out += QLatin1String("<br>");
            break;
        case u' ':
            // A lone space between two other characters stays one; others would be dropped
            // or merged.
            if (i > 0 && i < size - 1 && !text.at(i - 1).isSpace() && !text.at(i + 1).isSpace()) {
                out += c;
                break;
            }
            Q_FALLTHROUGH();
        default:
            // NUL would end the markup; other white space would be merged. As character
            // references they are kept. (Below U+00A0 only U+0085 is white space, and
            // references in 0x80..0x9F name other characters: it stays as it is.)
            if (c.isNull() || (c.isSpace() && c.unicode() != 0x85))
                out += QLatin1String("&#") + QString::number(c.unicode()) + u';';
            else
                out += c;
        }
    }
}

// Makes Qt's automatic text format take markup as markup: it looks for a tag, and an
// escaped text without a marked letter has none. The element does nothing.
constexpr QLatin1String markupOpener("<span></span>");

} // namespace

MnemonicAttached::MnemonicAttached(QObject *parent)
    : QObject(parent)
{
    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
            m_leftLiveWindow = !window && m_window && !QQuickWindowPrivate::get(m_window)->inDestructor;
            setWindow(window);
        });
        m_window = item->window();
    }
    if (m_window) {
        m_poolKey = m_window;
        poolFor(m_window, true)->members.append(this);
    }
}

MnemonicAttached::~MnemonicAttached()
{
    QQuickWindow *key = m_poolKey;
    release();
    leavePool(key);
}

void MnemonicAttached::leavePool(QQuickWindow *window)
{
    Pool *pool = poolFor(window, false);
    if (!pool)
        return;
    pool->members.removeOne(this);
    if (pool->members.isEmpty()) {
        QObject::disconnect(pool->windowDestroyed);
        pools().remove(window);
        delete pool;
    }
}

MnemonicAttached::Pool *MnemonicAttached::poolFor(QQuickWindow *window, bool create)
{
    if (!window)
        return nullptr;
    auto &all = pools();
    auto it = all.find(window);
    if (it != all.end())
        return it.value();
    if (!create)
        return nullptr;
    Pool *pool = all.insert(window, new Pool).value();
    pool->windowDestroyed = QObject::connect(window, &QObject::destroyed, window, [window] {
        // Every member leaves; the last one takes the pool with it.
        Pool *pool = poolFor(window, false);
        while (pool && !pool->members.isEmpty()) {
            MnemonicAttached *member = pool->members.constFirst();
            member->m_leftLiveWindow = false;
            member->setWindow(nullptr);
            pool = poolFor(window, false);
        }
    });
    return pool;
}

MnemonicAttached *MnemonicAttached::qmlAttachedProperties(QObject *object)
{
    return new MnemonicAttached(object);
}

bool MnemonicAttached::enabled() const
{
    return m_enabled;
}

void MnemonicAttached::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        assign();
    } else {
        release();
    }
    updateOutputs();
    Q_EMIT enabledChanged();
}

MnemonicAttached::ControlType MnemonicAttached::controlType() const
{
    return m_controlType;
}

void MnemonicAttached::setControlType(ControlType type)
{
    if (m_controlType == type)
        return;
    m_controlType = type;
    // The weight changed: choose again, from the first preference.
    const QChar previous = drop();
    assign();
    if (!previous.isNull() && previous != m_letter)
        retry(previous);
    updateOutputs();
    Q_EMIT controlTypeChanged();
}

QString MnemonicAttached::label() const
{
    return m_label;
}

void MnemonicAttached::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    const QChar previous = drop();
    parseLabel();
    assign();
    if (!previous.isNull() && previous != m_letter)
        retry(previous);
    updateOutputs();
    Q_EMIT labelChanged();
}

QString MnemonicAttached::richTextLabel() const
{
    return m_richTextLabel;
}

QString MnemonicAttached::sequence() const
{
    return m_sequence;
}

int MnemonicAttached::weight() const
{
    switch (m_controlType) {
    case MenuItem:
        return 40;
    case DialogButton:
        return 30;
    case ActionElement:
        return 20;
    case FormLabel:
        return 10;
    case SecondaryControl:
        return 0;
    }
    return 0;
}

void MnemonicAttached::parseLabel()
{
    m_explicitIndex = -1;
    if (!m_label.contains(QLatin1Char('&'))) {
        // Nothing to take out: the text is the label, shared rather than copied.
        m_text = m_label;
        return;
    }
    m_text.clear();
    m_text.reserve(m_label.size());
    for (qsizetype i = 0; i < m_label.size(); ++i) {
        const QChar c = m_label.at(i);
        if (c != QLatin1Char('&') || i + 1 >= m_label.size()) {
            m_text.append(c);
            continue;
        }
        const QChar next = m_label.at(i + 1);
        if (next == QLatin1Char('&')) {
            m_text.append(next);
            ++i;
        } else if (isCandidate(next)) {
            if (m_explicitIndex < 0)
                m_explicitIndex = int(m_text.size());
            m_text.append(next);
            ++i;
        } else {
            m_text.append(c);
        }
    }
}

void MnemonicAttached::setWindow(QQuickWindow *window)
{
    if (m_poolKey == window)
        return;
    release();
    leavePool(m_poolKey);
    m_window = window;
    m_poolKey = window;
    if (window)
        poolFor(window, true)->members.append(this);
    assign();
    updateOutputs();
}

QChar MnemonicAttached::drop()
{
    const QChar letter = m_letter;
    if (m_letterIndex < 0)
        return letter;
    m_letter = QChar();
    m_letterIndex = -1;
    const bool wasMarked = std::exchange(m_letterMarked, false);
    if (Pool *pool = poolFor(m_poolKey, false)) {
        if (wasMarked) {
            const auto it = pool->marked.find(letter);
            if (it != pool->marked.end() && --it.value() <= 0)
                pool->marked.erase(it);
        } else if (pool->holders.value(letter) == this) {
            pool->holders.remove(letter);
        }
    }
    return letter;
}

int MnemonicAttached::rankOf(int index) const
{
    // As assign() tries them: word starts by place, then every letter by place.
    const bool wordStart = index == 0 || !isCandidate(m_text.at(index - 1));
    return wordStart ? index : int(m_text.size()) + index;
}

bool MnemonicAttached::prefers(QChar letter) const
{
    if (m_letterMarked)
        return false;
    const int held = m_letterIndex >= 0 ? rankOf(m_letterIndex) : std::numeric_limits<int>::max();
    const int size = int(m_text.size());
    for (int i = 0; i < size; ++i) {
        const QChar c = m_text.at(i);
        if (isCandidate(c) && c.toLower() == letter && rankOf(i) < held)
            return true;
    }
    return false;
}

void MnemonicAttached::retry(QChar letter)
{
    offer(poolFor(m_poolKey, false), letter, this);
}

void MnemonicAttached::offer(Pool *pool, QChar letter, const MnemonicAttached *except)
{
    if (!pool || letter.isNull())
        return;
    // Every member that would rather have it than what it holds (or than nothing) may take
    // it, a stronger one from a weaker: a control that lost its first choice to another
    // gets it back once that one lets it go. A member that moves to it gives its own letter
    // up in turn. Each move is to a letter its member prefers, so the moves come to an end.
    const auto members = pool->members;
    for (MnemonicAttached *member : members) {
        if (pool->marked.contains(letter))
            break;
        if (member == except || !member->m_enabled || member->m_text.isEmpty() || !member->prefers(letter))
            continue;
        const MnemonicAttached *holder = pool->holders.value(letter);
        if (holder && holder->weight() >= member->weight())
            continue;
        const QChar previous = member->drop();
        member->assign();
        member->updateOutputs();
        if (!previous.isNull() && previous != member->m_letter)
            offer(pool, previous, member);
    }
}

void MnemonicAttached::release()
{
    // Offered again only once the change that freed it is over: a closing pop-up hides its
    // items one after another, and each letter would otherwise go to a sibling that is
    // about to hide too, which would mark it on a label nobody sees and give it back at
    // the next opening (every opening and closing would relabel such items).
    const QChar letter = drop();
    Pool *pool = poolFor(m_poolKey, false);
    if (letter.isNull() || !pool)
        return;
    if (pool->freed.isEmpty()) {
        QQuickWindow *window = m_poolKey;
        QMetaObject::invokeMethod(
            window,
            [window] {
                Pool *pool = poolFor(window, false);
                if (!pool)
                    return;
                const QList<QChar> letters = std::exchange(pool->freed, {});
                for (QChar letter : letters) {
                    // A member may take the last one away with it.
                    offer(poolFor(window, false), letter, nullptr);
                }
            },
            Qt::QueuedConnection);
    }
    if (!pool->freed.contains(letter))
        pool->freed.append(letter);
}

void MnemonicAttached::assign()
{
    if (m_letterIndex >= 0 || !m_enabled || m_text.isEmpty())
        return;
    Pool *pool = poolFor(m_poolKey, false);
    if (!pool)
        return;

    MnemonicAttached *displaced = nullptr;
    if (m_explicitIndex >= 0) {
        // The letter the label asks for is the one marked, and the one its key is for,
        // whoever else asks for it: a member that chose it gives it up.
        const QChar key = m_text.at(m_explicitIndex).toLower();
        ++pool->marked[key];
        m_letter = key;
        m_letterIndex = m_explicitIndex;
        m_letterMarked = true;
        displaced = pool->holders.take(key);
    }

    const int myWeight = weight();
    // Takes the letter at `index` if it is free or held by a weaker member, and not marked.
    const auto take = [&](int index) {
        const QChar key = m_text.at(index).toLower();
        if (pool->marked.contains(key))
            return false;
        MnemonicAttached *&holder = pool->holders[key];
        if (holder && holder != this && holder->weight() >= myWeight)
            return false;
        if (holder != this)
            displaced = holder;
        holder = this;
        m_letter = key;
        m_letterIndex = index;
        return true;
    };
    // In order of preference: word starts, any letter.
    const auto choose = [&] {
        const int size = int(m_text.size());
        for (int i = 0; i < size; ++i) {
            if (isCandidate(m_text.at(i)) && (i == 0 || !isCandidate(m_text.at(i - 1))) && take(i))
                return;
        }
        for (int i = 0; i < size; ++i) {
            if (isCandidate(m_text.at(i)) && take(i))
                return;
        }
    };
    if (!m_letterMarked)
        choose();
    if (displaced) {
        // The weaker holder looks for another letter.
        displaced->m_letter = QChar();
        displaced->m_letterIndex = -1;
        displaced->assign();
        displaced->updateOutputs();
    }
}

void MnemonicAttached::updateHeldLabel()
{
    disconnect(qobject_cast<QQuickItem *>(parent()), &QQuickItem::visibleChanged, this,
               &MnemonicAttached::updateHeldLabel);
    updateOutputs();
}

void MnemonicAttached::updateOutputs()
{
    // The label shows exactly its characters however it is read (automatic format, styled
    // or rich text): escaped wherever markup would change them, with one underlined letter.
    QString rich;
    QString sequence;
    if (m_letterIndex >= 0 && m_enabled) {
        const QStringView text(m_text);
        const bool escape = needsEscape(text);
        const auto append = [&](qsizetype from, qsizetype length) {
            if (escape)
                appendEscaped(rich, text, from, length);
            else
                rich += text.mid(from, length);
        };
        rich.reserve(text.size() + 7);
        append(0, m_letterIndex);
        rich += QLatin1String("<u>");
        append(m_letterIndex, 1);
        rich += QLatin1String("</u>");
        append(m_letterIndex + 1, text.size() - m_letterIndex - 1);
        // The letter rarely changes once held: keep the sequence text that says it.
        if (m_sequenceLetter == m_letter && !m_sequence.isEmpty()) {
            sequence = m_sequence;
        } else {
            sequence = QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(m_letter.toUpper().unicode())))
                           .toString(QKeySequence::PortableText);
            m_sequenceLetter = m_letter;
        }
    } else if (needsEscape(m_text)) {
        rich.reserve(m_text.size() + markupOpener.size() + 8);
        rich += markupOpener;
        appendEscaped(rich, m_text, 0, m_text.size());
    } else {
        // Usually: nothing to escape, the label is shared rather than copied.
        rich = m_text;
    }
    // A hidden item keeps showing its label, only the marking changed, until it is shown
    // again: a pop-up's items leave the window and hide at every close, and would otherwise
    // take the letter off their labels, and mark it again at the next open, for a label
    // that nobody saw. (Shown again, the item gets its enabled state first, from its
    // bindings.)
    QQuickItem *item = nullptr;
    m_richTextLabelHeld = rich != m_richTextLabel && m_text == m_richTextLabelText
        && (item = qobject_cast<QQuickItem *>(parent()))
        && (!item->isVisible() || (!item->window() && m_leftLiveWindow));
    if (m_richTextLabelHeld && !item->isVisible())
        connect(item, &QQuickItem::visibleChanged, this, &MnemonicAttached::updateHeldLabel, Qt::UniqueConnection);
    if (rich != m_richTextLabel && !m_richTextLabelHeld) {
        m_richTextLabel = rich;
        m_richTextLabelText = m_text;
        Q_EMIT richTextLabelChanged();
    }
    if (sequence != m_sequence) {
        m_sequence = sequence;
        Q_EMIT sequenceChanged();
    }
}
