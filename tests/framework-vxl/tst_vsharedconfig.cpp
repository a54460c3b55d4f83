// Configuration files: where they are looked up, how values convert, how changes are reported.
#include <vsharedconfig.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Change
{
    QString group;
    QList<QByteArray> keys;
};

// Collects the watcher's reports; the group object only lives during the signal.
class Recorder : public QObject
{
public:
    explicit Recorder(VConfigWatcher *watcher)
    {
        connect(watcher, &VConfigWatcher::configChanged, this, [this](const VConfigGroup &group, const QList<QByteArray> &keys) {
            changes.append({group.name(), keys});
            values.append(group.readEntry(QStringLiteral("color"), QString()));
        });
    }
    QList<Change> changes;
    QStringList values; // "color" of the changed group, read through the watcher's config
};

} // namespace

class TestSharedConfig : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString userDir() const { return m_root.path() + QLatin1String("/home"); }
    QString systemDir() const { return m_root.path() + QLatin1String("/system"); }

    static void write(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        QVERIFY(file.commit());
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(userDir()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemDir()));
        QCoreApplication::setApplicationName(QStringLiteral("vxltest"));
    }

    void init()
    {
        QDir(userDir()).removeRecursively();
        QDir(systemDir()).removeRecursively();
        QVERIFY(QDir().mkpath(userDir()));
        QVERIFY(QDir().mkpath(systemDir()));
    }

    void precedence_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // empty: absent

        const int simple = VSharedConfig::SimpleConfig;
        const int globals = VSharedConfig::IncludeGlobals;
        const int cascade = VSharedConfig::CascadeConfig;
        const int full = VSharedConfig::FullConfig;
        // "a" everywhere, "b" in the system file and both globals, "c" in both globals, "d" in system globals only.
        QTest::newRow("full: user file wins") << full << "a" << "user";
        QTest::newRow("full: system file behind user") << full << "b" << "system";
        QTest::newRow("full: user globals behind files") << full << "c" << "userglobals";
        QTest::newRow("full: system globals last") << full << "d" << "systemglobals";
        QTest::newRow("simple: user file") << simple << "a" << "user";
        QTest::newRow("simple: no system file") << simple << "b" << "";
        QTest::newRow("simple: no globals") << simple << "c" << "";
        QTest::newRow("globals: user globals") << globals << "c" << "userglobals";
        QTest::newRow("globals: no system globals") << globals << "d" << "";
        QTest::newRow("globals: user globals, no system file") << globals << "b" << "userglobals";
        QTest::newRow("cascade: system file") << cascade << "b" << "system";
        QTest::newRow("cascade: no globals") << cascade << "c" << "";
    }

    void precedence()
    {
        QFETCH(int, mode);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        write(userDir() + QLatin1String("/testrc"), "[G]\na=user\n");
        write(systemDir() + QLatin1String("/testrc"), "[G]\na=system\nb=system\n");
        write(userDir() + QLatin1String("/quarnglobals"), "[G]\na=userglobals\nb=userglobals\nc=userglobals\n");
        write(systemDir() + QLatin1String("/quarnglobals"), "[G]\na=systemglobals\nb=systemglobals\nc=systemglobals\nd=systemglobals\n");

        const auto config = VSharedConfig::openConfig(QStringLiteral("testrc"), VSharedConfig::OpenFlags(mode));
        const VConfigGroup group(config, QStringLiteral("G"));
        QCOMPARE(group.hasKey(key), !expected.isEmpty());
        QCOMPARE(group.readEntry(key, QString()), expected);
        QCOMPARE(config->writablePath(), userDir() + QLatin1String("/testrc"));
    }

    void defaultNameIsApplicationRc()
    {
        write(userDir() + QLatin1String("/vxltestrc"), "[QUARN]\nAnimationDurationFactor=0.5\n");
        const auto config = VSharedConfig::openConfig();
        QCOMPARE(config->name(), QStringLiteral("vxltestrc"));
        QCOMPARE(VConfigGroup(config, QStringLiteral("QUARN")).readEntry(QStringLiteral("AnimationDurationFactor"), 1.0), 0.5);
    }

    void missingOrUnreadableFileGivesDefaults_data()
    {
        QTest::addColumn<bool>("directoryInPlace");
        QTest::newRow("missing") << false;
        QTest::newRow("a directory in its place") << true;
    }

    void missingOrUnreadableFileGivesDefaults()
    {
        QFETCH(bool, directoryInPlace);
        if (directoryInPlace)
            QVERIFY(QDir().mkpath(userDir() + QLatin1String("/corvelrc")));
        const auto config = VSharedConfig::openConfig(QStringLiteral("corvelrc"));
        QVERIFY(config->groupList().isEmpty());
        QCOMPARE(VConfigGroup(config, QStringLiteral("Units")).readEntry(QStringLiteral("longDuration"), 200), 200);
    }

    void unreadableFileGivesDefaults()
    {
        const QString path = userDir() + QLatin1String("/corvelrc");
        write(path, "[Units]\nlongDuration=500\n");
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            QSKIP("The file stays readable (running with elevated rights)");
        const auto config = VSharedConfig::openConfig(QStringLiteral("corvelrc"));
        QCOMPARE(VConfigGroup(config, QStringLiteral("Units")).readEntry(QStringLiteral("longDuration"), 200), 200);
    }

    void conversion_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<double>("asReal");
        QTest::addColumn<int>("asInt");

        QTest::newRow("real") << QByteArray("2.5") << 2.5 << 7;
        QTest::newRow("integer") << QByteArray("300") << 300.0 << 300;
        QTest::newRow("negative") << QByteArray("-3") << -3.0 << -3;
        QTest::newRow("word") << QByteArray("abc") << 1.0 << 7;
        QTest::newRow("trailing junk") << QByteArray("12x") << 1.0 << 7;
        QTest::newRow("empty") << QByteArray("") << 1.0 << 7;
    }

    void conversion()
    {
        QFETCH(QByteArray, raw);
        QFETCH(double, asReal);
        QFETCH(int, asInt);
        write(userDir() + QLatin1String("/testrc"), "[G]\nkey=" + raw + "\n");
        const VConfigGroup group(VSharedConfig::openConfig(QStringLiteral("testrc")), QStringLiteral("G"));
        QCOMPARE(group.readEntry(QStringLiteral("key"), 1.0), asReal);
        QCOMPARE(group.readEntry(QStringLiteral("key"), 7), asInt);
    }

    void parsing()
    {
        write(userDir() + QLatin1String("/testrc"),
              "top=level\n# comment\n; another\n[Colors:View][Inactive]\n  spaced key  =  spaced value  \nnoequals\n=novalue\n[Empty]\n");
        const auto config = VSharedConfig::openConfig(QStringLiteral("testrc"));
        QCOMPARE(config->value(QStringLiteral("Colors:View][Inactive"), QStringLiteral("spaced key")).toString(), QStringLiteral("spaced value"));
        QCOMPARE(config->value(QStringLiteral("<default>"), QStringLiteral("top")).toString(), QStringLiteral("level"));
        QCOMPARE(config->groupList(), QStringList({QStringLiteral("<default>"), QStringLiteral("Colors:View][Inactive")}));
    }

    void writeAndSync()
    {
        const QString path = userDir() + QLatin1String("/testrc");
        write(path, "[Other]\nkeep=1\n");
        write(systemDir() + QLatin1String("/testrc"), "[G]\nsys=1\n");
        const auto config = VSharedConfig::openConfig(QStringLiteral("testrc"));
        VConfigGroup group(config, QStringLiteral("G"));
        group.writeEntry(QStringLiteral("real"), 0.25);
        group.writeEntry(QStringLiteral("flag"), true);
        group.writeEntry(QStringLiteral("text"), QStringLiteral("line\n[Injected]\nx=1\\"));
        QCOMPARE(group.readEntry(QStringLiteral("real"), 1.0), 0.25); // visible before sync
        QVERIFY(!read(path).contains("real"));
        QVERIFY(config->sync());

        const QByteArray text = read(path);
        QVERIFY(text.contains("[Other]\nkeep=1\n"));
        QVERIFY(!text.contains("sys=")); // system entries stay where they are
        const auto reopened = VSharedConfig::openConfig(QStringLiteral("testrc"));
        const VConfigGroup again(reopened, QStringLiteral("G"));
        QCOMPARE(again.readEntry(QStringLiteral("real"), 1.0), 0.25);
        QCOMPARE(again.readEntry(QStringLiteral("flag"), false), true);
        QCOMPARE(again.readEntry(QStringLiteral("text"), QString()), QStringLiteral("line\n[Injected]\nx=1\\"));
        QVERIFY(!reopened->groupList().contains(QStringLiteral("Injected")));
        QCOMPARE(again.readEntry(QStringLiteral("sys"), 0), 1);
    }

    void watcherReportsNotifyWrites()
    {
        write(userDir() + QLatin1String("/testrc"), "[G]\ncolor=red\n");
        const auto watched = VSharedConfig::openConfig(QStringLiteral("testrc"));
        const auto watcher = VConfigWatcher::create(watched);
        Recorder recorder(watcher.get());

        const auto writer = VSharedConfig::openConfig(QStringLiteral("testrc"));
        VConfigGroup(writer, QStringLiteral("G")).writeEntry(QStringLiteral("color"), QStringLiteral("blue"), VConfigGroup::Notify);
        VConfigGroup(writer, QStringLiteral("G")).writeEntry(QStringLiteral("quiet"), 1);
        VConfigGroup(writer, QStringLiteral("H")).writeEntry(QStringLiteral("size"), 3, VConfigGroup::Notify);
        QVERIFY(recorder.changes.isEmpty()); // reported on sync, not on write
        QVERIFY(writer->sync());

        QCOMPARE(recorder.changes.size(), 2);
        QCOMPARE(recorder.changes[0].group, QStringLiteral("G"));
        QCOMPARE(recorder.changes[0].keys, QList<QByteArray>{"color"});
        QCOMPARE(recorder.values[0], QStringLiteral("blue")); // the watcher's config is re-read first
        QCOMPARE(recorder.changes[1].group, QStringLiteral("H"));
        QCOMPARE(recorder.changes[1].keys, QList<QByteArray>{"size"});

        // The same change seen on disk afterwards is not reported a second time, and a write
        // without Notify is not reported at all.
        QTest::qWait(300);
        QCOMPARE(recorder.changes.size(), 2);
    }

    void notifyReachesWatchersOfOtherModes()
    {
        // The watcher reads the file with the globals; the writer opens it alone, or writes the globals.
        const auto watcher = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        Recorder recorder(watcher.get());
        const auto simple = VSharedConfig::openConfig(QStringLiteral("testrc"), VSharedConfig::SimpleConfig);
        VConfigGroup(simple, QStringLiteral("G")).writeEntry(QStringLiteral("color"), QStringLiteral("red"), VConfigGroup::Notify);
        QVERIFY(simple->sync());
        QCOMPARE(recorder.changes.size(), 1);
        QCOMPARE(recorder.values[0], QStringLiteral("red"));
        const auto globals = VSharedConfig::openConfig(QStringLiteral("quarnglobals"), VSharedConfig::SimpleConfig);
        VConfigGroup(globals, QStringLiteral("QUARN")).writeEntry(QStringLiteral("AnimationDurationFactor"), 0.5, VConfigGroup::Notify);
        QVERIFY(globals->sync());
        QCOMPARE(recorder.changes.size(), 2);
        QCOMPARE(recorder.changes[1].group, QStringLiteral("QUARN"));
        QTest::qWait(300);
        QCOMPARE(recorder.changes.size(), 2);
    }

    void watcherReportsFilesChangedOnDisk()
    {
        const QString path = userDir() + QLatin1String("/testrc");
        write(path, "[G]\ncolor=red\nsize=1\n[H]\nx=1\n");
        const auto first = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        const auto second = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        Recorder a(first.get());
        Recorder b(second.get());

        // Replaced, as editors and atomic writers do.
        write(path, "[G]\ncolor=green\nsize=1\nnew=1\n[H]\nx=1\n");
        QTRY_COMPARE(a.changes.size(), 1);
        QCOMPARE(a.changes[0].group, QStringLiteral("G"));
        QCOMPARE(a.changes[0].keys, (QList<QByteArray>{"color", "new"}));
        QCOMPARE(a.values[0], QStringLiteral("green"));
        QTRY_COMPARE(b.changes.size(), 1);

        // Rewritten in place; a removed key counts as changed.
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[G]\ncolor=green\nsize=1\nnew=1\n");
        }
        QTRY_COMPARE(a.changes.size(), 2);
        QCOMPARE(a.changes[1].group, QStringLiteral("H"));
        QCOMPARE(a.changes[1].keys, QList<QByteArray>{"x"});

        // Removed and created again.
        QVERIFY(QFile::remove(path));
        QTRY_COMPARE(a.changes.size(), 3);
        QCOMPARE(a.changes[2].keys, (QList<QByteArray>{"color", "new", "size"}));
        write(path, "[G]\ncolor=black\n");
        QTRY_COMPARE(a.changes.size(), 4);
        QCOMPARE(a.values[3], QStringLiteral("black"));
        QCOMPARE(b.changes.size(), 4);
    }

    void watcherReportsGlobalsAndNewFiles()
    {
        const auto watcher = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        Recorder recorder(watcher.get());
        write(userDir() + QLatin1String("/quarnglobals"), "[QUARN]\nAnimationDurationFactor=2\n");
        QTRY_COMPARE(recorder.changes.size(), 1);
        QCOMPARE(recorder.changes[0].group, QStringLiteral("QUARN"));
        QCOMPARE(recorder.changes[0].keys, QList<QByteArray>{"AnimationDurationFactor"});
        // A change that the user file hides is no change of the configuration.
        write(userDir() + QLatin1String("/testrc"), "[QUARN]\nAnimationDurationFactor=3\n");
        QTRY_COMPARE(recorder.changes.size(), 2);
        write(userDir() + QLatin1String("/quarnglobals"), "[QUARN]\nAnimationDurationFactor=4\n");
        QTest::qWait(300);
        QCOMPARE(recorder.changes.size(), 2);
    }

    void watcherGoneStopsReports()
    {
        const QString path = userDir() + QLatin1String("/testrc");
        write(path, "[G]\ncolor=red\n");
        auto watcher = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        int count = 0;
        connect(watcher.get(), &VConfigWatcher::configChanged, this, [&count] { ++count; });
        watcher.reset();
        write(path, "[G]\ncolor=blue\n");
        QTest::qWait(300);
        QCOMPARE(count, 0);
        // A new watcher of the same file starts afresh.
        const auto next = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        Recorder recorder(next.get());
        write(path, "[G]\ncolor=white\n");
        QTRY_COMPARE(recorder.changes.size(), 1);
        QCOMPARE(recorder.values[0], QStringLiteral("white"));
    }
};

QTEST_GUILESS_MAIN(TestSharedConfig)
#include "tst_vsharedconfig.moc"
