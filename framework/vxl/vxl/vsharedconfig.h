// The maker's configuration library: INI files in the XDG configuration directories.
#pragma once

#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "vxl6configcore_export.h"

class VSharedConfig;
using VSharedConfigPtr = std::shared_ptr<VSharedConfig>;

// One configuration: the named file found in the writable location first, then in the other
// locations of `type`; with CascadeConfig/IncludeGlobals the system copies and the globals
// file "quarnglobals" stand behind it at lower precedence. Writes go to the writable location.
class VXL6CONFIGCORE_EXPORT VSharedConfig
{
public:
    enum OpenFlag {
        SimpleConfig = 0,
        IncludeGlobals = 1,
        CascadeConfig = 2,
        FullConfig = IncludeGlobals | CascadeConfig,
    };
    Q_DECLARE_FLAGS(OpenFlags, OpenFlag)

    // An empty fileName is the application's default configuration "<application name>rc".
    static VSharedConfigPtr openConfig(const QString &fileName = {}, OpenFlags mode = FullConfig,
                                       QStandardPaths::StandardLocation type = QStandardPaths::GenericConfigLocation);

    ~VSharedConfig();

    QString name() const;                       // the file name, e.g. "corvelrc"
    QString writablePath() const;               // full path where writes go
    QStringList groupList() const;
    bool hasKey(const QString &group, const QString &key) const;
    QVariant value(const QString &group, const QString &key) const; // invalid when absent
    void setValue(const QString &group, const QString &key, const QVariant &value);
    void reparse();                             // re-read every file
    bool sync();                                // write pending changes; false on failure

private:
    VSharedConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type);
    friend class VConfigGroup;
    friend class VConfigWatcher;
    friend class VConfigWatchEngine;
    struct Private;
    std::unique_ptr<Private> d;
};

class VXL6CONFIGCORE_EXPORT VConfigGroup
{
public:
    enum WriteFlag { Normal = 0, Notify = 1 };
    Q_DECLARE_FLAGS(WriteFlags, WriteFlag)

    VConfigGroup(const VSharedConfigPtr &config, const QString &group);

    QString name() const;
    bool hasKey(const QString &key) const;
    // The stored value converted to T, or the default when absent or not convertible.
    template<typename T>
    T readEntry(const QString &key, const T &defaultValue) const
    {
        const QVariant v = readRaw(key);
        if (!v.isValid())
            return defaultValue;
        QVariant converted = v;
        if (!converted.convert(QMetaType::fromType<T>()))
            return defaultValue;
        return converted.value<T>();
    }
    // Written with Notify, the change is reported by every VConfigWatcher of that file
    // after sync().
    void writeEntry(const QString &key, const QVariant &value, WriteFlags flags = Normal);

private:
    QVariant readRaw(const QString &key) const;
    VSharedConfigPtr m_config;
    QString m_group;
};

// Reports changed keys of one configuration: in-process writes made with
// VConfigGroup::Notify (on sync) and changes of the files on disk.
class VXL6CONFIGCORE_EXPORT VConfigWatcher : public QObject
{
    Q_OBJECT
public:
    using Ptr = std::shared_ptr<VConfigWatcher>;
    static Ptr create(const VSharedConfigPtr &config);
    ~VConfigWatcher() override;

    VSharedConfigPtr config() const;

Q_SIGNALS:
    void configChanged(const VConfigGroup &group, const QList<QByteArray> &names);

private:
    explicit VConfigWatcher(const VSharedConfigPtr &config);
    struct Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VSharedConfig::OpenFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(VConfigGroup::WriteFlags)
