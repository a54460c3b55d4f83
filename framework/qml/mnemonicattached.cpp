#include "mnemonicattached.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>

struct MnemonicAttached::Pool {
    QHash<QChar, MnemonicAttached *> holders;
    QList<MnemonicAttached *> members;
};

QHash<QQuickWindow *, MnemonicAttached::Pool *> &MnemonicAttached::pools()
{
    static QHash<QQuickWindow *, Pool *> all;
    return all;
}

namespace {

bool isCandidate(QChar c)
{
    return c.isLetterOrNumber();
}

} // namespace

// Explicit mnemonics outrank every kind.
constexpr int ExplicitWeight = 100;

MnemonicAttached::MnemonicAttached(QObject *parent)
    : QObject(parent)
{
    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) { setWindow(window); });
        m_window = item->window();
    }
    if (m_window) {
        m_poolKey = m_window;
        Pool *pool = poolFor(m_window, true);
        pool->members.append(this);
        connect(m_window, &QObject::destroyed, this, [this] { setWindow(nullptr); });
    }
}

MnemonicAttached::~MnemonicAttached()
{
    QQuickWindow *key = m_poolKey;
    release();
    if (Pool *pool = poolFor(key, false)) {
        pool->members.removeOne(this);
        if (pool->members.isEmpty()) {
            pools().remove(key);
            delete pool;
        }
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
    return all.insert(window, new Pool).value();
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
    if (m_explicitIndex >= 0)
        return ExplicitWeight;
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
    m_text.clear();
    m_text.reserve(m_label.size());
    m_explicitIndex = -1;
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
    if (Pool *old = poolFor(m_poolKey, false)) {
        old->members.removeOne(this);
        if (old->members.isEmpty()) {
            pools().remove(m_poolKey);
            delete old;
        }
    }
    if (m_window)
        disconnect(m_window, &QObject::destroyed, this, nullptr);
    m_window = window;
    m_poolKey = window;
    if (window) {
        poolFor(window, true)->members.append(this);
        connect(window, &QObject::destroyed, this, [this] { setWindow(nullptr); });
    }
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
    if (Pool *pool = poolFor(m_poolKey, false)) {
        if (pool->holders.value(letter) == this)
            pool->holders.remove(letter);
    }
    return letter;
}

void MnemonicAttached::retry(QChar letter)
{
    Pool *pool = poolFor(m_poolKey, false);
    if (!pool || letter.isNull())
        return;
    // Only members without a letter can want it: every other letter they could take
    // was already held by someone at least as strong.
    const auto members = pool->members;
    for (MnemonicAttached *member : members) {
        if (pool->holders.contains(letter))
            break;
        if (member != this && member->m_letterIndex < 0 && member->m_enabled && !member->m_text.isEmpty()) {
            member->assign();
            member->updateOutputs();
        }
    }
}

void MnemonicAttached::release()
{
    retry(drop());
}

void MnemonicAttached::assign()
{
    if (m_letterIndex >= 0 || !m_enabled || m_text.isEmpty())
        return;
    Pool *pool = poolFor(m_poolKey, false);
    if (!pool)
        return;

    // Candidates in order of preference: the asked letter, word starts, any letter.
    QList<int> candidates;
    if (m_explicitIndex >= 0)
        candidates.append(m_explicitIndex);
    for (int i = 0; i < m_text.size(); ++i) {
        if (isCandidate(m_text.at(i)) && (i == 0 || !isCandidate(m_text.at(i - 1))))
            candidates.append(i);
    }
    for (int i = 0; i < m_text.size(); ++i) {
        if (isCandidate(m_text.at(i)))
            candidates.append(i);
    }

    const int myWeight = weight();
    for (int index : std::as_const(candidates)) {
        const QChar key = m_text.at(index).toLower();
        MnemonicAttached *holder = pool->holders.value(key);
        if (holder == this)
            return;
        if (holder && holder->weight() >= myWeight)
            continue;
        pool->holders.insert(key, this);
        m_letter = key;
        m_letterIndex = index;
        if (holder) {
            // The weaker holder looks for another letter.
            holder->m_letter = QChar();
            holder->m_letterIndex = -1;
            holder->assign();
            holder->updateOutputs();
        }
        return;
    }
}

void MnemonicAttached::updateOutputs()
{
    QString rich;
    QString sequence;
    if (m_letterIndex >= 0 && m_enabled) {
        rich = m_text.left(m_letterIndex).toHtmlEscaped() + QLatin1String("<u>")
            + QString(m_text.at(m_letterIndex)).toHtmlEscaped() + QLatin1String("</u>")
            + m_text.mid(m_letterIndex + 1).toHtmlEscaped();
        sequence = QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(m_letter.toUpper().unicode())))
                       .toString(QKeySequence::PortableText);
    } else {
        rich = m_text.toHtmlEscaped();
    }
    if (rich != m_richTextLabel) {
        m_richTextLabel = rich;
        Q_EMIT richTextLabelChanged();
    }
    if (sequence != m_sequence) {
        m_sequence = sequence;
        Q_EMIT sequenceChanged();
    }
}
