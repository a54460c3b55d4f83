#include "vsharedconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QTimer>

#include <optional>

#include <sys/stat.h>

class VConfigWatchEngine;

// "quarn.config.debug=true" lists every file actually parsed.
Q_LOGGING_CATEGORY(lcConfig, "quarn.config", QtWarningMsg)

namespace {

const QString globalsName = QStringLiteral("quarnglobals");

using Entries = QMap<QString, QString>;          // key -> raw value
using Groups = QMap<QString, Entries>;          // group -> entries

// Values are stored one per line: a backslash, a line break or a carriage return
// inside a value is escaped so that a write can never add keys or groups.
QString escapeValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\')
            out += QLatin1String("\\\\");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

QString unescapeValue(const QString &value)
{
    if (!value.contains(u'\\'))
        return value;
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else
            out += next;
    }
    return out;
}

// The INI dialect: "[Group]" lines open a group (everything between the first "[" and the
// last "]", so "[Colors:View][Inactive]" is the group "Colors:View][Inactive"); "key=value"
// lines, trimmed; lines starting with "#" or ";" and lines without "=" are ignored. Entries
// before the first group header belong to the group "<default>".
Groups parseIni(const QByteArray &data)
{
    Groups groups;
    QString group = QStringLiteral("<default>");
    const QString text = QString::fromUtf8(data);
    const auto lines = QStringView(text).split(u'\n');
    for (QStringView line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype end = line.lastIndexOf(u']');
            if (end > 1)
                group = line.mid(1, end - 1).toString();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toString();
        if (key.isEmpty())
            continue;
        groups[group][key] = unescapeValue(line.mid(eq + 1).trimmed().toString());
    }
    return groups;
}

QByteArray serializeIni(const Groups &groups)
{
    QByteArray out;
    for (auto g = groups.cbegin(); g != groups.cend(); ++g) {
        if (g.value().isEmpty())
            continue;
        if (!out.isEmpty())
            out += '\n';
        out += '[' + g.key().toUtf8() + "]\n";
        for (auto e = g.value().cbegin(); e != g.value().cend(); ++e)
            out += e.key().toUtf8() + '=' + escapeValue(e.value()).toUtf8() + '\n';
    }
    return out;
}

// Configuration files are small; anything larger is not one (a runaway writer, a file
// put there by mistake) and is ignored rather than read whole into memory.
constexpr qint64 maxFileSize = 1 << 20;

// What tells one version of a file from another: a rewrite changes the time or the size,
// a replacement the inode.
struct FileStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = -1;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;

    bool operator==(const FileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size && seconds == other.seconds
            && nanoseconds == other.nanoseconds;
    }
};

// The stamp of a regular file; nothing for a missing file, a directory or a device.
std::optional<FileStamp> stampOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, qint64(info.st_size), qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec)};
}

// Each file parsed once and shared by every configuration that reads it, until it
// changes on disk (or a watcher says it did).
class FileCache
{
public:
    Groups read(const QString &path)
    {
        const std::optional<FileStamp> stamp = stampOf(path);
        QMutexLocker locker(&m_mutex);
        if (!stamp) {
            m_files.remove(path);
            return {};
        }
        const auto cached = m_files.constFind(path);
        if (cached != m_files.cend() && cached->stamp == *stamp)
            return cached->groups;

        Entry entry{*stamp, {}};
        if (stamp->size <= maxFileSize) {
            QFile file(path);
            // Not kept: an unreadable file may become readable without being changed.
            if (!file.open(QIODevice::ReadOnly)) {
                m_files.remove(path);
                return {};
            }
            // The file may have grown since it was looked at: read one byte past the limit.
            const QByteArray data = file.read(maxFileSize + 1);
            if (data.size() <= maxFileSize) {
                entry.groups = parseIni(data);
                qCDebug(lcConfig) << "parsed" << path;
            } else {
                refuse(path, *stamp);
            }
        } else {
            refuse(path, *stamp);
        }
        m_files.insert(path, entry);
        return entry.groups;
    }

    void invalidate(const QStringList &paths)
    {
        QMutexLocker locker(&m_mutex);
        for (const QString &path : paths)
            m_files.remove(path);
    }

private:
    struct Entry
    {
        FileStamp stamp;
        Groups groups;
    };

    // Once per version of the file, however often it is read.
    void refuse(const QString &path, const FileStamp &stamp)
    {
        auto it = m_refused.find(path);
        if (it != m_refused.end() && *it == stamp)
            return;
        m_refused.insert(path, stamp);
        qWarning("Ignoring the configuration file %s: it is larger than %lld bytes (%lld bytes); using defaults",
                 qPrintable(QDir::toNativeSeparators(path)), maxFileSize, stamp.size);
    }

    mutable QMutex m_mutex;
    QHash<QString, Entry> m_files;
    QHash<QString, FileStamp> m_refused;
};
Q_GLOBAL_STATIC(FileCache, fileCache)

// A missing, unreadable or oversized file reads as empty.
Groups readFile(const QString &path)
{
    if (fileCache.isDestroyed())
        return {};
    return fileCache->read(path);
}

QString valueToString(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return value.toStringList().join(u',');
    if (value.metaType() == QMetaType::fromType<bool>())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.metaType() == QMetaType::fromType<double>() || value.metaType() == QMetaType::fromType<float>())
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

// Files of one configuration, highest precedence first.
QStringList configFiles(const QString &name, VSharedConfig::OpenFlags mode, QStandardPaths::StandardLocation type)
{
    const QString writable = QStandardPaths::writableLocation(type);
    QStringList dirs{writable};
    if (mode & VSharedConfig::CascadeConfig) {
        for (const QString &dir : QStandardPaths::standardLocations(type)) {
            if (!dirs.contains(dir))
                dirs.append(dir);
        }
    }
    QStringList files;
    for (const QString &dir : std::as_const(dirs))
        files.append(dir + u'/' + name);
    if ((mode & VSharedConfig::IncludeGlobals) && name != globalsName) {
        for (const QString &dir : std::as_const(dirs))
            files.append(dir + u'/' + globalsName);
    }
    return files;
}

Groups mergeFiles(const QStringList &files)
{
    Groups merged;
    for (auto it = files.crbegin(); it != files.crend(); ++it) {
        const Groups layer = readFile(*it);
        if (merged.isEmpty()) {
            // The first layer is taken as it is: shared with the cache, not copied.
            merged = layer;
            continue;
        }
        for (auto g = layer.cbegin(); g != layer.cend(); ++g) {
            Entries &target = merged[g.key()];
            for (auto e = g.value().cbegin(); e != g.value().cend(); ++e)
                target.insert(e.key(), e.value());
        }
    }
    return merged;
}

QMap<QString, QList<QByteArray>> diffGroups(const Groups &before, const Groups &after)
{
    QMap<QString, QList<QByteArray>> changes;
    QSet<QString> groupNames;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        groupNames.insert(it.key());
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        groupNames.insert(it.key());
    for (const QString &group : std::as_const(groupNames)) {
        const Entries a = before.value(group);
        const Entries b = after.value(group);
        QList<QByteArray> keys;
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            const auto found = b.constFind(it.key());
            if (found == b.cend() || found.value() != it.value())
                keys.append(it.key().toUtf8());
        }
        for (auto it = b.cbegin(); it != b.cend(); ++it) {
            if (!a.contains(it.key()))
                keys.append(it.key().toUtf8());
        }
        if (!keys.isEmpty()) {
            std::sort(keys.begin(), keys.end());
            changes.insert(group, keys);
        }
    }
    return changes;
}

// Engines by their file list. A global static, so that a watcher released during static
// destruction (held by a plug-in's singleton, say) finds it gone rather than destroyed.
using EngineRegistry = QHash<QString, QPointer<VConfigWatchEngine>>;
Q_GLOBAL_STATIC(EngineRegistry, engineRegistry)

} // namespace

struct VSharedConfig::Private
{
    QString name;
    OpenFlags mode;
    QStandardPaths::StandardLocation type;
    QStringList files;                // highest precedence first
    Groups merged;                    // what the files say
    Groups pending;                   // written but not yet synced
    QMap<QString, QSet<QString>> notifyKeys;

    void load() { merged = mergeFiles(files); }
};

// One engine per set of files: it watches them once for every VConfigWatcher of that
// configuration, keeps the last values seen, and tells each watcher what changed.
class VConfigWatchEngine : public QObject
{
public:
    static VConfigWatchEngine *forFiles(const QStringList &files)
    {
        const QString key = files.join(u'\n');
        QPointer<VConfigWatchEngine> &engine = (*engineRegistry)[key];
        if (!engine)
            engine = new VConfigWatchEngine(key, files);
        return engine;
    }

    // Every engine that watches `path`, whichever other files its configuration reads.
    static QList<QPointer<VConfigWatchEngine>> watching(const QString &path)
    {
        QList<QPointer<VConfigWatchEngine>> engines;
        if (engineRegistry.isDestroyed())
            return engines;
        for (const QPointer<VConfigWatchEngine> &engine : std::as_const(*engineRegistry)) {
            if (engine && engine->m_files.contains(path))
                engines.append(engine);
        }
        return engines;
    }

    void attach(VConfigWatcher *watcher) { m_watchers.append(watcher); }
    void detach(VConfigWatcher *watcher)
    {
        m_watchers.removeAll(watcher);
        if (m_watchers.isEmpty()) {
            if (!engineRegistry.isDestroyed())
                engineRegistry->remove(m_key);
            // Deleted now unless a delivery is on the stack (a receiver dropped the last
            // watcher): a deferred deletion asked for while the application goes down
            // would never run.
            if (m_delivering)
                deleteLater();
            else
                delete this;
        }
    }

    // An in-process sync: take the new contents as seen (so the file watcher does not
    // report them a second time) and report the keys written with Notify.
    void ownWrite(const QMap<QString, QSet<QString>> &notified)
    {
        m_snapshot = mergeFiles(m_files);
        if (notified.isEmpty())
            return;
        QMap<QString, QList<QByteArray>> changes;
        for (auto it = notified.cbegin(); it != notified.cend(); ++it) {
            QList<QByteArray> keys;
            for (const QString &key : it.value())
                keys.append(key.toUtf8());
            std::sort(keys.begin(), keys.end());
            changes.insert(it.key(), keys);
        }
        deliver(changes);
    }

private:
    VConfigWatchEngine(const QString &key, const QStringList &files)
        : m_key(key)
        , m_files(files)
    {
        m_snapshot = mergeFiles(m_files);
        // Editors and atomic writers replace files rather than rewrite them, so the
        // directories are watched too; the timer folds a burst of events into one check.
        m_delay.setSingleShot(true);
        m_delay.setInterval(20);
        connect(&m_delay, &QTimer::timeout, this, &VConfigWatchEngine::check);
        connect(&m_fsWatcher, &QFileSystemWatcher::fileChanged, &m_delay, qOverload<>(&QTimer::start));
        connect(&m_fsWatcher, &QFileSystemWatcher::directoryChanged, &m_delay, qOverload<>(&QTimer::start));
        watchPaths();
    }

    // Watches each file that exists and its folder; while a folder is missing (a first run,
    // a folder deleted), its nearest existing ancestor, so that its creation is seen.
    // Everything is watched afresh on each check: a watch stays with the file or folder it
    // was put on, and one replaced or created again is another.
    void watchPaths()
    {
        QStringList wanted;
        for (const QString &file : std::as_const(m_files)) {
            const QFileInfo info(file);
            if (info.exists() && !wanted.contains(file))
                wanted.append(file);
            QString dir = info.absolutePath();
            while (!QFileInfo(dir).isDir()) {
                const QString parent = QFileInfo(dir).absolutePath();
                if (parent == dir)
                    break;
                dir = parent;
            }
            if (QFileInfo(dir).isDir() && !wanted.contains(dir))
                wanted.append(dir);
        }
        const QStringList watched = m_fsWatcher.files() + m_fsWatcher.directories();
        if (!watched.isEmpty())
            m_fsWatcher.removePaths(watched);
        if (!wanted.isEmpty())
            m_fsWatcher.addPaths(wanted);
    }

    void check()
    {
        // Watched again before reading, so that nothing written meanwhile goes unseen.
        watchPaths();
        if (!fileCache.isDestroyed())
            fileCache->invalidate(m_files);
        Groups now = mergeFiles(m_files);
        const auto changes = diffGroups(m_snapshot, now);
        m_snapshot = std::move(now);
        if (!changes.isEmpty())
            deliver(changes);
    }

    void deliver(const QMap<QString, QList<QByteArray>> &changes);

    QString m_key;
    QStringList m_files;
    Groups m_snapshot;
    QFileSystemWatcher m_fsWatcher;
    QTimer m_delay;
    QList<QPointer<VConfigWatcher>> m_watchers;
    int m_delivering = 0;
};

VSharedConfig::VSharedConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type)
    : d(std::make_unique<Private>())
{
    d->name = fileName;
    if (d->name.isEmpty())
        d->name = QCoreApplication::applicationName() + QLatin1String("rc");
    d->mode = mode;
    d->type = type;
    d->files = configFiles(d->name, mode, type);
    d->load();
}

VSharedConfigPtr VSharedConfig::openConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type)
{
    return VSharedConfigPtr(new VSharedConfig(fileName, mode, type));
}

VSharedConfig::~VSharedConfig() = default;

QString VSharedConfig::name() const
{
    return d->name;
}

QString VSharedConfig::writablePath() const
{
    return d->files.constFirst();
}

QStringList VSharedConfig::groupList() const
{
    QStringList groups;
    for (auto it = d->merged.cbegin(); it != d->merged.cend(); ++it) {
        if (!it.value().isEmpty())
            groups.append(it.key());
    }
    for (auto it = d->pending.cbegin(); it != d->pending.cend(); ++it) {
        if (!groups.contains(it.key()))
            groups.append(it.key());
    }
    groups.sort();
    return groups;
}

bool VSharedConfig::hasKey(const QString &group, const QString &key) const
{
    return d->pending.value(group).contains(key) || d->merged.value(group).contains(key);
}

QVariant VSharedConfig::value(const QString &group, const QString &key) const
{
    const auto pendingGroup = d->pending.constFind(group);
    if (pendingGroup != d->pending.cend()) {
        const auto it = pendingGroup->constFind(key);
        if (it != pendingGroup->cend())
            return it.value();
    }
    const auto mergedGroup = d->merged.constFind(group);
    if (mergedGroup != d->merged.cend()) {
        const auto it = mergedGroup->constFind(key);
        if (it != mergedGroup->cend())
            return it.value();
    }
    return {};
}

void VSharedConfig::setValue(const QString &group, const QString &key, const QVariant &value)
{
    d->pending[group][key] = valueToString(value);
}

void VSharedConfig::reparse()
{
    if (!fileCache.isDestroyed())
        fileCache->invalidate(d->files);
    d->load();
}

bool VSharedConfig::sync()
{
    if (d->pending.isEmpty())
        return true;
    const QString path = writablePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Merge into what the file holds now, so that other writers' keys survive.
    Groups own = readFile(path);
    for (auto g = d->pending.cbegin(); g != d->pending.cend(); ++g) {
        for (auto e = g.value().cbegin(); e != g.value().cend(); ++e)
            own[g.key()].insert(e.key(), e.value());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(serializeIni(own));
    if (!file.commit())
        return false;

    const auto notified = std::exchange(d->notifyKeys, {});
    d->pending.clear();
    d->load();
    for (const QPointer<VConfigWatchEngine> &engine : VConfigWatchEngine::watching(path)) {
        if (engine)
            engine->ownWrite(notified);
    }
    return true;
}

VConfigGroup::VConfigGroup(const VSharedConfigPtr &config, const QString &group)
    : m_config(config)
    , m_group(group)
{
}

QString VConfigGroup::name() const
{
    return m_group;
}

bool VConfigGroup::hasKey(const QString &key) const
{
    return m_config && m_config->hasKey(m_group, key);
}

void VConfigGroup::writeEntry(const QString &key, const QVariant &value, WriteFlags flags)
{
    if (!m_config)
        return;
    m_config->setValue(m_group, key, value);
    if (flags & Notify)
        m_config->d->notifyKeys[m_group].insert(key);
}

QVariant VConfigGroup::readRaw(const QString &key) const
{
    return m_config ? m_config->value(m_group, key) : QVariant();
}

struct VConfigWatcher::Private
{
    VSharedConfigPtr config;
    QPointer<VConfigWatchEngine> engine;
};

void VConfigWatchEngine::deliver(const QMap<QString, QList<QByteArray>> &changes)
{
    const QScopedValueRollback<int> delivering(m_delivering, m_delivering + 1);
    const auto watchers = m_watchers; // a receiver may destroy a watcher
    for (const QPointer<VConfigWatcher> &watcher : watchers) {
        if (!watcher)
            continue;
        const VSharedConfigPtr config = watcher->config();
        // The engine has just read the files again: the cache holds what they say now.
        config->d->load();
        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            if (!watcher)
                break;
            Q_EMIT watcher->configChanged(VConfigGroup(config, it.key()), it.value());
        }
    }
}

VConfigWatcher::Ptr VConfigWatcher::create(const VSharedConfigPtr &config)
{
    if (!config)
        return {};
    return Ptr(new VConfigWatcher(config));
}

VConfigWatcher::VConfigWatcher(const VSharedConfigPtr &config)
    : d(std::make_unique<Private>())
{
    d->config = config;
    d->engine = VConfigWatchEngine::forFiles(config->d->files);
    d->engine->attach(this);
}

VConfigWatcher::~VConfigWatcher()
{
    if (d->engine)
        d->engine->detach(this);
}

VSharedConfigPtr VConfigWatcher::config() const
{
    return d->config;
}
