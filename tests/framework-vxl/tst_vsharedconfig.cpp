// Configuration files: where they are looked up, how values convert, how changes are reported.
#include <vsharedconfig.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// One report from the watcher: the changed group's name and the keys that changed in it.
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
        // The value is read inside the slot because the group exists only for the signal. values
        // therefore stays index-aligned with changes.
        connect(watcher, &VConfigWatcher::configChanged, this, [this](const VConfigGroup &group, const QList<QByteArray> &keys) {
            changes.append({group.name(), keys});
            values.append(group.readEntry(QStringLiteral("color"), QString()));
        });
    }
    QList<Change> changes;
    QStringList values; // "color" of the changed group, read through the watcher's config
};

// Counts the files the library parses, from its debug output.
class ParseLog
{
public:
    // Turns on the library's debug category before any file is parsed, then captures its messages.
    // Only one ParseLog should exist at a time, since the record and previous handler are static.
    ParseLog()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("quarn.config.debug=true"));
        // The record is cleared on construction only, so parsed() still reports after the log is
        // gone.
        s_parsed.clear();
        s_previous = qInstallMessageHandler(&handle);
    }
    ~ParseLog()
    {
        // Restores the previous handler, so later warnings reach QTest again.
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    static QStringList parsed() { return s_parsed; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Only "parsed" debug messages of quarn.config are recorded. The path is the text between
        // the first two double quotes, so a message parsed "/x/testrc" records /x/testrc.
        // Everything else goes to the previous handler, so ignoreMessage and failOnWarning still
        // see warnings.
        if (type == QtDebugMsg && qstrcmp(context.category, "quarn.config") == 0 && message.startsWith(QLatin1String("parsed")))
            s_parsed.append(message.section(u'"', 1, 1));
        else
            s_previous(type, context, message);
    }
    // These are static because the message handler is a plain function pointer and cannot capture
    // an object.
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_parsed;
};

// Points XDG_CONFIG_HOME elsewhere for one test.
class ConfigHome
{
public:
    // Remembers the current value and sets the new folder. The destructor puts the remembered
    // value back when the scope ends.
    explicit ConfigHome(const QString &path)
        : m_previous(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
    }
    ~ConfigHome() { qputenv("XDG_CONFIG_HOME", m_previous); }

private:
    QByteArray m_previous;
};

} // namespace

class TestSharedConfig : public QObject
{
    Q_OBJECT

private:
    // Root of both configuration folders; deleted with the test object.
    QTemporaryDir m_root;
    QString userDir() const { return m_root.path() + QLatin1String("/home"); }
    QString systemDir() const { return m_root.path() + QLatin1String("/system"); }

    static void write(const QString &path, const QByteArray &text)
    {
        // The parent folder is made first so files can be written into folders that don't exist
        // yet. QSaveFile replaces the file as a whole, as atomic writers do.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        QVERIFY(file.commit());
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        // A missing or unreadable file reads as empty, so contains() checks simply fail.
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

    // Both folders are emptied and made again before every test function and every data row, so no
    // file leaks between rows.
    void init()
    {
        QDir(userDir()).removeRecursively();
        QDir(systemDir()).removeRecursively();
        QVERIFY(QDir().mkpath(userDir()));
        QVERIFY(QDir().mkpath(systemDir()));
    }

    // Each row pairs an open mode and key with the value that must win, or an empty string for a
    // key that mode must not see at all.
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
        // IncludeGlobals skips the system testrc. So "b" falls through to the user globals, even
        // though the system file has it.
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
        // hasKey must agree with the read, so an empty expected value means absent, not empty.
        QCOMPARE(group.hasKey(key), !expected.isEmpty());
        QCOMPARE(group.readEntry(key, QString()), expected);
        // Whatever the mode, writes go to the user folder's copy of the named file.
        QCOMPARE(config->writablePath(), userDir() + QLatin1String("/testrc"));
    }

    void defaultNameIsApplicationRc()
    {
        write(userDir() + QLatin1String("/vxltestrc"), "[QUARN]\nAnimationDurationFactor=0.5\n");
        const auto config = VSharedConfig::openConfig();
        // With no name given, the file is the application name plus "rc": "vxltest" becomes
        // vxltestrc.
        QCOMPARE(config->name(), QStringLiteral("vxltestrc"));
        QCOMPARE(VConfigGroup(config, QStringLiteral("QUARN")).readEntry(QStringLiteral("AnimationDurationFactor"), 1.0), 0.5);
    }

    void missingOrUnreadableFileGivesDefaults_data()
    {
        QTest::addColumn<bool>("directoryInPlace");
        QTest::newRow("missing") << false;
        // A folder named like the file must read as an empty configuration, not as an error.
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
        // Write-only for the owner makes the file unreadable for a normal user. The QSKIP covers
        // accounts that can read it anyway.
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

        // Real "2.5" read as an int gives the default 7, so integers are not truncated from reals.
        // "12x" and the empty string fail both conversions.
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
        // Lines before any header belong to "<default>". Both comment styles, a line without "=",
        // and a line with an empty key are dropped. Spaces around key and value are trimmed.
        // "[Colors:View][Inactive]" keeps its inner brackets as one group name.
        write(userDir() + QLatin1String("/testrc"),
              "top=level\n# comment\n; another\n[Colors:View][Inactive]\n  spaced key  =  spaced value  \nnoequals\n=novalue\n[Empty]\n");
        const auto config = VSharedConfig::openConfig(QStringLiteral("testrc"));
        QCOMPARE(config->value(QStringLiteral("Colors:View][Inactive"), QStringLiteral("spaced key")).toString(), QStringLiteral("spaced value"));
        QCOMPARE(config->value(QStringLiteral("<default>"), QStringLiteral("top")).toString(), QStringLiteral("level"));
        // The group [Empty] has no entries, so it is not listed.
        QCOMPARE(config->groupList(), QStringList({QStringLiteral("<default>"), QStringLiteral("Colors:View][Inactive")}));
    }

    void writeAndSync()
    {
        const QString path = userDir() + QLatin1String("/testrc");
        write(path, "[Other]\nkeep=1\n");
        write(systemDir() + QLatin1String("/testrc"), "[G]\nsys=1\n");
        const auto config = VSharedConfig::openConfig(QStringLiteral("testrc"));
        VConfigGroup group(config, QStringLiteral("G"));
        // Writes are kept in memory, readable at once, until sync writes them out.
        group.writeEntry(QStringLiteral("real"), 0.25);
        group.writeEntry(QStringLiteral("flag"), true);
        // A newline, a header-like line and a trailing backslash must round-trip as one value.
        // They must not create an "Injected" group.
        group.writeEntry(QStringLiteral("text"), QStringLiteral("line\n[Injected]\nx=1\\"));
        QCOMPARE(group.readEntry(QStringLiteral("real"), 1.0), 0.25); // visible before sync
        QVERIFY(!read(path).contains("real"));
        QVERIFY(config->sync());

        const QByteArray text = read(path);
        QVERIFY(text.contains("[Other]\nkeep=1\n"));
        // Only the user file's entries are written back. The system entry stays out of it but is
        // still read merged, as the check on "sys" shows.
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
        // Written without Notify, so "quiet" is saved but never reported. That is why G's report
        // lists only "color".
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
        // Writing the globals file is reported to a watcher of testrc, because testrc reads the
        // globals.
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
        // Two watchers of the same file each get every report.
        const auto first = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        const auto second = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        Recorder a(first.get());
        Recorder b(second.get());

        // Replaced, as editors and atomic writers do.
        write(path, "[G]\ncolor=green\nsize=1\nnew=1\n[H]\nx=1\n");
        QTRY_COMPARE(a.changes.size(), 1);
        QCOMPARE(a.changes[0].group, QStringLiteral("G"));
        // The unchanged "size" is left out. Keys come sorted: after removal the expected list is
        // color, new, size, while the file's order is color, size, new.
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
        // The in-place rewrite drops group H, and its removed key "x" is reported as changed.
        QCOMPARE(a.changes[1].group, QStringLiteral("H"));
        QCOMPARE(a.changes[1].keys, QList<QByteArray>{"x"});

        // Removed and created again.
        QVERIFY(QFile::remove(path));
        QTRY_COMPARE(a.changes.size(), 3);
        QCOMPARE(a.changes[2].keys, (QList<QByteArray>{"color", "new", "size"}));
        write(path, "[G]\ncolor=black\n");
        QTRY_COMPARE(a.changes.size(), 4);
        QCOMPARE(a.values[3], QStringLiteral("black"));
        // This is not retried: by the time a has its fourth report, b must have its fourth too.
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
        // The user file hides this globals value, so no report follows.
        write(userDir() + QLatin1String("/quarnglobals"), "[QUARN]\nAnimationDurationFactor=4\n");
        QTest::qWait(300);
        QCOMPARE(recorder.changes.size(), 2);
    }

    void filesAreParsedOncePerVersion()
    {
        const QString own = userDir() + QLatin1String("/testrc");
        const QString globals = userDir() + QLatin1String("/quarnglobals");
        write(own, "[G]\ncolor=red\n");
        write(globals, "[G]\nsize=2\n");
        ParseLog log;
        // Five opens of the same unchanged files share one parse of each.
        for (int i = 0; i < 5; ++i) {
            const auto config = VSharedConfig::openConfig(QStringLiteral("testrc"));
            QCOMPARE(config->value(QStringLiteral("G"), QStringLiteral("color")).toString(), QStringLiteral("red"));
            QCOMPARE(config->value(QStringLiteral("G"), QStringLiteral("size")).toInt(), 2);
        }
        // The globals alone, and a configuration that reads them too, share the parse.
        QCOMPARE(VSharedConfig::openConfig(QStringLiteral("quarnglobals"))->value(QStringLiteral("G"), QStringLiteral("size")).toInt(), 2);
        // otherrc doesn't exist and adds no parse; the globals parse is reused. The globals are
        // parsed before testrc, as the expected order shows.
        QCOMPARE(VSharedConfig::openConfig(QStringLiteral("otherrc"))->value(QStringLiteral("G"), QStringLiteral("size")).toInt(), 2);
        QCOMPARE(log.parsed(), (QStringList{globals, own}));

        // A new version of a file is parsed again, once.
        write(own, "[G]\ncolor=blue\n");
        for (int i = 0; i < 3; ++i)
            QCOMPARE(VSharedConfig::openConfig(QStringLiteral("testrc"))->value(QStringLiteral("G"), QStringLiteral("color")).toString(),
                     QStringLiteral("blue"));
        // The new version of testrc is parsed once: one parse after the two before.
        QCOMPARE(log.parsed().size(), 3);
    }

    void watcherSeesChangesTheFileTimesHide()
    {
        // Rewritten in place to the same size with its time put back: only the watcher can
        // tell, and the configurations read afterwards must see the new contents.
        const QString path = userDir() + QLatin1String("/testrc");
        write(path, "[G]\ncolor=red\n");
        const auto watcher = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        Recorder recorder(watcher.get());
        struct stat before;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Seeks past "[G]\ncolor=" and overwrites "red" with "tan", which has the same length,
            // so the size stays the same.
            QVERIFY(file.seek(strlen("[G]\ncolor=")));
            file.write("tan");
        }
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        // Puts back the access and modification times, so size and time both look unchanged.
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        QTRY_COMPARE(recorder.changes.size(), 1);
        QCOMPARE(recorder.values[0], QStringLiteral("tan"));
        // A fresh open must also see "tan", so cached parses cannot be judged by size and time
        // alone.
        QCOMPARE(VSharedConfig::openConfig(QStringLiteral("testrc"))->value(QStringLiteral("G"), QStringLiteral("color")).toString(),
                 QStringLiteral("tan"));
    }

    void oversizedFilesAreRefused()
    {
        // Sparse: gigabytes long without taking the room.
        const QString path = userDir() + QLatin1String("/testrc");
        write(systemDir() + QLatin1String("/testrc"), "[G]\ncolor=red\nsize=1\n");
        write(path, "[G]\ncolor=blue\n");
        // The file is made 3 << 30 = 3221225472 bytes, the number in the warning. The limit in the
        // warning is 1 << 20 = 1048576 bytes.
        QVERIFY(QFile::resize(path, qint64(3) << 30));

        const QRegularExpression warning(QLatin1String("^Ignoring the configuration file ") + QRegularExpression::escape(path)
                                         + QLatin1String(": it is larger than 1048576 bytes \\(3221225472 bytes\\); using defaults$"));
        QTest::ignoreMessage(QtWarningMsg, warning);
        const auto config = VSharedConfig::openConfig(QStringLiteral("testrc"));
        // The other files still count.
        QCOMPARE(config->value(QStringLiteral("G"), QStringLiteral("color")).toString(), QStringLiteral("red"));
        // Once, however often the file is read.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Ignoring")));
        const auto watcher = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        config->reparse();
        QCOMPARE(VSharedConfig::openConfig(QStringLiteral("testrc"))->value(QStringLiteral("G"), QStringLiteral("color")).toString(),
                 QStringLiteral("red"));

        // Back to a sane size, it is read again.
        Recorder recorder(watcher.get());
        // Truncating first, then replacing, must be seen as a change back to a readable file.
        QVERIFY(QFile::resize(path, 0));
        write(path, "[G]\ncolor=green\n");
        QTRY_COMPARE(recorder.changes.size(), 1);
        QCOMPARE(recorder.values[0], QStringLiteral("green"));

        // Just at the limit is still a configuration.
        QByteArray padded = "[G]\ncolor=white\n#";
        // The header, the entry line and "#" are 17 bytes, so padding with 1048576 - 17 bytes of x
        // gives exactly 1048576 bytes. That is allowed, since only larger files are refused.
        padded.append(QByteArray((1 << 20) - padded.size(), 'x'));
        write(path, padded);
        QCOMPARE(VSharedConfig::openConfig(QStringLiteral("testrc"))->value(QStringLiteral("G"), QStringLiteral("color")).toString(),
                 QStringLiteral("white"));
    }

    void watcherSeesFoldersAppearAndReappear()
    {
        // Neither the configuration folder nor its parent exists yet (a first run).
        const QString parent = m_root.path() + QLatin1String("/late");
        const QString home = parent + QLatin1String("/config");
        ConfigHome configHome(home);
        // The watcher is made before either folder exists and must still see them created later.
        const auto watcher = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        Recorder recorder(watcher.get());

        QVERIFY(QDir().mkpath(home));
        write(home + QLatin1String("/testrc"), "[G]\ncolor=red\n");
        QTRY_COMPARE(recorder.changes.size(), 1);
        QCOMPARE(recorder.values[0], QStringLiteral("red"));
        write(home + QLatin1String("/testrc"), "[G]\ncolor=blue\n");
        QTRY_COMPARE(recorder.changes.size(), 2);
        QCOMPARE(recorder.values[1], QStringLiteral("blue"));

        // Deleted with its parent, then made again.
        QVERIFY(QDir(parent).removeRecursively());
        QTRY_COMPARE(recorder.changes.size(), 3);
        // Once the folder is gone, the group has no "color" and reads the empty default.
        QCOMPARE(recorder.values[2], QString());
        QVERIFY(QDir().mkpath(home));
        write(home + QLatin1String("/testrc"), "[G]\ncolor=green\n");
        QTRY_COMPARE(recorder.changes.size(), 4);
        QCOMPARE(recorder.values[3], QStringLiteral("green"));
        write(home + QLatin1String("/testrc"), "[G]\ncolor=black\n");
        QTRY_COMPARE(recorder.changes.size(), 5);
        QCOMPARE(recorder.values[4], QStringLiteral("black"));
    }

    // The file watch goes with the last watcher at once, not on a later event-loop turn that
    // never comes when the application is going down; a receiver may drop the last watcher
    // while it is being told of a change.
    void lastWatcherReleasesItsWatchAtOnce()
    {
        // Counts the process's open file descriptors as entries of /proc/self/fd.
        const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size(); };
        const QString path = userDir() + QLatin1String("/testrc");
        write(path, "[G]\ncolor=red\n");
        const qsizetype before = openFiles();
        auto watcher = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        // A live watcher holds at least one descriptor of its own.
        QVERIFY(openFiles() > before);
        watcher.reset();
        // The descriptor is released by reset itself, without an event-loop turn in between.
        QCOMPARE(openFiles(), before);

        watcher = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        bool told = false;
        connect(watcher.get(), &VConfigWatcher::configChanged, this, [&] {
            told = true;
            // The receiver drops the last watcher while the watcher is still sending the signal.
            // The test then expects the watcher pointer to be empty and the descriptor count back
            // to where it began.
            watcher.reset();
        });
        write(path, "[G]\ncolor=blue\n");
        QTRY_VERIFY(told);
        QVERIFY(!watcher);
        QTRY_COMPARE(openFiles(), before);
    }

    void watcherGoneStopsReports()
    {
        const QString path = userDir() + QLatin1String("/testrc");
        write(path, "[G]\ncolor=red\n");
        auto watcher = VConfigWatcher::create(VSharedConfig::openConfig(QStringLiteral("testrc")));
        int count = 0;
        connect(watcher.get(), &VConfigWatcher::configChanged, this, [&count] { ++count; });
        // After reset, no report reaches the counter, even though the file changes.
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

// A QCoreApplication is enough, since configuration files need no display.
QTEST_GUILESS_MAIN(TestSharedConfig)
#include "tst_vsharedconfig.moc"
