// The platform's units: grid unit, spacings and the durations read from the configuration.

#include "corvelunits.h"
#include "testenvironment.h"

#include <QFont>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {
// Edge values fed to durationsFor and evenGridUnit below to pin down clamping, saturation and NaN
// handling.
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr double inf = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

using Durations = QList<int>; // very short, short, long, very long

// Same order as the Durations alias, so every expectation reads shortest to longest.
Durations durationsOf(const Tessaro::Platform::Units &units)
{
    return {units.veryShortDuration(), units.shortDuration(), units.longDuration(), units.veryLongDuration()};
}

// factorChangeNotice shows that a Units made after a write through this configuration reads the
// written factor.
VSharedConfigPtr defaultConfig()
{
    return VSharedConfig::openConfig(QString(), VSharedConfig::FullConfig, QStandardPaths::GenericConfigLocation);
}
} // namespace

class TestUnits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test, so each starts at factor 1 and long duration 200, that is {50, 100,
    // 200, 400}; the folder is made again because configurationFolderMissingOrRecreated deletes
    // it.
    void init()
    {
        QDir().mkpath(TestEnvironment::configHome());
        TestEnvironment::clearAll();
    }
    void cleanupTestCase() { TestEnvironment::clearAll(); }

    // The plug-in's class must derive directly from the framework's Units, so qobject_cast to the
    // framework type succeeds.
    void metaObject()
    {
        Units units;
        const QMetaObject *mo = units.metaObject();
        QCOMPARE(mo->className(), "Units");
        QCOMPARE(mo->superClass(), &Tessaro::Platform::Units::staticMetaObject);
        // Nothing of its own: everything QML sees is the framework's.
        QCOMPARE(mo->methodCount(), mo->methodOffset());
        QCOMPARE(mo->propertyCount(), mo->propertyOffset());
        QVERIFY(qobject_cast<Tessaro::Platform::Units *>(&units));
    }

    // The rows follow one rule: long is factor × longDuration rounded half away from zero, clamped
    // to at least 1 and at most int max (NaN counts as below 1); short is long / 2 and very short
    // long / 4, both truncated; very long is 2 × long, saturating at int max. Example: 0.0125 ×
    // 200 = 2.5 rounds to 3, giving 3/4 = 0, 3/2 = 1, 3 and 6.
    void durationsFor_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("longDuration");
        QTest::addColumn<Durations>("expected");

        QTest::newRow("defaults") << 1.0 << 200 << Durations{50, 100, 200, 400};
        QTest::newRow("half") << 0.5 << 200 << Durations{25, 50, 100, 200};
        QTest::newRow("quarter") << 0.25 << 200 << Durations{12, 25, 50, 100};
        QTest::newRow("double") << 2.0 << 200 << Durations{100, 200, 400, 800};
        QTest::newRow("zero") << 0.0 << 200 << Durations{0, 0, 1, 2};
        QTest::newRow("negative zero") << -0.0 << 200 << Durations{0, 0, 1, 2};
        QTest::newRow("negative") << -1.0 << 200 << Durations{0, 0, 1, 2};
        QTest::newRow("nan") << notANumber << 200 << Durations{0, 0, 1, 2};
        QTest::newRow("-inf") << -inf << 200 << Durations{0, 0, 1, 2};
        // 0.0125 × 200 = 2.5, which rounds to 3, not to the even 2.
        QTest::newRow("half rounds away from zero") << 0.0125 << 200 << Durations{0, 1, 3, 6};
        QTest::newRow("1.5 rounds to 2") << 0.0075 << 200 << Durations{0, 1, 2, 4};
        QTest::newRow("below one half") << 0.001 << 200 << Durations{0, 0, 1, 2};
        QTest::newRow("n of 1") << 1.0 << 1 << Durations{0, 0, 1, 2};
        QTest::newRow("long 3") << 1.0 << 3 << Durations{0, 1, 3, 6};
        QTest::newRow("long 0") << 1.0 << 0 << Durations{0, 0, 1, 2};
        QTest::newRow("long -50") << 1.0 << -50 << Durations{0, 0, 1, 2};
        QTest::newRow("long int min") << 1.0 << intMin << Durations{0, 0, 1, 2};
        QTest::newRow("denormal factor") << 1e-320 << 200 << Durations{0, 0, 1, 2};
        // Huge results saturate instead of overflowing.
        QTest::newRow("very long fits") << 5e6 << 200 << Durations{250000000, 500000000, 1000000000, 2000000000};
        // 5.5e6 × 200 = 1.1e9 still fits, but doubling it to 2.2e9 exceeds int max, so only the
        // very long duration saturates.
        QTest::newRow("very long saturates") << 5.5e6 << 200
                                             << Durations{275000000, 550000000, 1100000000, intMax};
        QTest::newRow("largest n") << 1.0 << intMax << Durations{intMax / 4, intMax / 2, intMax, intMax};
        // 2147483646.5 rounds away from zero to exactly int max, so long reaches the bound without
        // being clamped.
        QTest::newRow("just below the bound") << 2147483646.5 / 200 << 200
                                              << Durations{intMax / 4, intMax / 2, intMax, intMax};
        QTest::newRow("huge") << 1e9 << 200 << Durations{intMax / 4, intMax / 2, intMax, intMax};
        QTest::newRow("double max") << std::numeric_limits<double>::max() << intMax
                                    << Durations{intMax / 4, intMax / 2, intMax, intMax};
        QTest::newRow("inf") << inf << 200 << Durations{intMax / 4, intMax / 2, intMax, intMax};
        // inf × 0 is NaN, which falls to the lower clamp of 1 rather than the upper.
        QTest::newRow("inf times zero") << inf << 0 << Durations{0, 0, 1, 2};
        QTest::newRow("inf times negative") << inf << -5 << Durations{0, 0, 1, 2};
    }
    // durationsFor is static and reads no configuration, so these rows test only the arithmetic.
    void durationsFor()
    {
        QFETCH(double, factor);
        QFETCH(int, longDuration);
        QFETCH(Durations, expected);
        const Units::Durations d = Units::durationsFor(factor, longDuration);
        QCOMPARE((Durations{d.veryShort, d.shortDuration, d.longDuration, d.veryLong}), expected);
    }

    // Odd values move one step away from zero: 17 becomes 18 and -3 becomes -4. int max cannot go
    // up without overflow, so it goes down to int max - 1; int min is even and stays.
    void evenGridUnit_data()
    {
        QTest::addColumn<int>("gridUnit");
        QTest::addColumn<int>("expected");
        QTest::newRow("17") << 17 << 18;
        QTest::newRow("18") << 18 << 18;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("-1") << -1 << -2;
        QTest::newRow("-3") << -3 << -4;
        QTest::newRow("-4") << -4 << -4;
        QTest::newRow("int max") << intMax << intMax - 1;
        QTest::newRow("int max - 1") << intMax - 1 << intMax - 1;
        QTest::newRow("int min") << intMin << intMin;
        QTest::newRow("int min + 1") << intMin + 1 << intMin; // odd: one further from zero
    }
    void evenGridUnit()
    {
        QFETCH(int, gridUnit);
        QFETCH(int, expected);
        QCOMPARE(Units::evenGridUnit(gridUnit), expected);
    }

    // base comes from a plain framework Units built under the same font, so the comparison holds
    // whatever grid unit the default font yields; the spacings stay 4 and 8 regardless.
    void gridUnitAndSpacings()
    {
        const int base = Tessaro::Platform::Units().gridUnit();
        Units units;
        QCOMPARE(units.gridUnit(), Units::evenGridUnit(base));
        QCOMPARE(units.gridUnit() % 2, 0);
        QCOMPARE(units.smallSpacing(), 4);
        QCOMPARE(units.largeSpacing(), 8);
    }

    void gridUnitFollowsTheFont_data()
    {
        QTest::addColumn<int>("pixelSize");
        for (int size : {9, 10, 11, 12, 13, 17, 18})
            QTest::addRow("%dpx", size) << size;
    }
    void gridUnitFollowsTheFont()
    {
        // Whatever grid unit the framework derives from the font, the plug-in's is it made even.
        QFETCH(int, pixelSize);
        const QFont original = QGuiApplication::font();
        QFont font = original;
        font.setPixelSize(pixelSize);
        QGuiApplication::setFont(font);
        const int base = Tessaro::Platform::Units().gridUnit();
        const int made = Units().gridUnit();
        // The font is restored before the comparison, because a failing QCOMPARE returns from the
        // slot and would otherwise leave the changed font for later rows. For a positive base,
        // base + base % 2 equals evenGridUnit: 17 gives 18, 18 stays 18.
        QGuiApplication::setFont(original);
        QCOMPARE(made, base + base % 2);
    }

    // Columns: a file to write with contents (an empty name skips it), the contents for corvelrc
    // (empty skips it) and the expected durations. The factor is read from AnimationDurationFactor
    // in group QUARN of the application's file or the globals, the long duration from longDuration
    // in group Units of corvelrc.
    void configuration_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("corvelrc");
        QTest::addColumn<Durations>("expected");

        const QString app = QStringLiteral("solvanetestrc");
        const QString globals = QStringLiteral("quarnglobals");
        const QString none;
        const QString defaults = QStringLiteral("[Units]\nlongDuration=200\n");

        QTest::newRow("no files") << none << QByteArray() << none << Durations{50, 100, 200, 400};
        QTest::newRow("factor 0.5") << app << QByteArray("[QUARN]\nAnimationDurationFactor=0.5\n") << none
                                    << Durations{25, 50, 100, 200};
        QTest::newRow("factor in globals") << globals << QByteArray("[QUARN]\nAnimationDurationFactor=0.25\n") << none
                                           << Durations{12, 25, 50, 100};
        QTest::newRow("factor 0") << app << QByteArray("[QUARN]\nAnimationDurationFactor=0\n") << none
                                  << Durations{0, 0, 1, 2};
        QTest::newRow("factor negative") << app << QByteArray("[QUARN]\nAnimationDurationFactor=-2.5\n") << none
                                         << Durations{0, 0, 1, 2};
        QTest::newRow("factor nan") << app << QByteArray("[QUARN]\nAnimationDurationFactor=nan\n") << none
                                    << Durations{0, 0, 1, 2};
        QTest::newRow("factor inf") << app << QByteArray("[QUARN]\nAnimationDurationFactor=inf\n") << none
                                    << Durations{intMax / 4, intMax / 2, intMax, intMax};
        QTest::newRow("factor huge") << app << QByteArray("[QUARN]\nAnimationDurationFactor=1e300\n") << none
                                     << Durations{intMax / 4, intMax / 2, intMax, intMax};
        // 2.5 × 1 = 2.5 rounds up to 3, giving {0, 1, 3, 6}.
        QTest::newRow("factor 2.5 with long 1") << app << QByteArray("[QUARN]\nAnimationDurationFactor=2.5\n")
                                                << QStringLiteral("[Units]\nlongDuration=1\n")
                                                << Durations{0, 1, 3, 6};
        // A value that does not parse as a number, like an empty one, falls back to factor 1, not
        // to 0.
        QTest::newRow("factor not a number") << app << QByteArray("[QUARN]\nAnimationDurationFactor=fast\n") << none
                                             << Durations{50, 100, 200, 400};
        QTest::newRow("factor empty") << app << QByteArray("[QUARN]\nAnimationDurationFactor=\n") << none
                                      << Durations{50, 100, 200, 400};
        // Group names are case-sensitive: [Quarn] is not QUARN, so the factor stays 1.
        QTest::newRow("factor in another group") << app << QByteArray("[Quarn]\nAnimationDurationFactor=0.5\n") << none
                                                 << Durations{50, 100, 200, 400};
        QTest::newRow("long 400") << none << QByteArray() << QStringLiteral("[Units]\nlongDuration=400\n")
                                  << Durations{100, 200, 400, 800};
        QTest::newRow("long 3") << none << QByteArray() << QStringLiteral("[Units]\nlongDuration=3\n")
                                << Durations{0, 1, 3, 6};
        QTest::newRow("long -50") << none << QByteArray() << QStringLiteral("[Units]\nlongDuration=-50\n")
                                  << Durations{0, 0, 1, 2};
        QTest::newRow("long 0") << none << QByteArray() << QStringLiteral("[Units]\nlongDuration=0\n")
                                << Durations{0, 0, 1, 2};
        QTest::newRow("long not a number") << none << QByteArray() << QStringLiteral("[Units]\nlongDuration=slow\n")
                                           << Durations{50, 100, 200, 400};
        // 12.5 does not parse as an int, so the long duration falls back to 200.
        QTest::newRow("long fractional") << none << QByteArray() << QStringLiteral("[Units]\nlongDuration=12.5\n")
                                         << Durations{50, 100, 200, 400};
        // How an out-of-range number converts is the configuration library's business:
        // whatever it returns, the durations follow it (an empty expectation says so).
        QTest::newRow("long beyond int") << none << QByteArray()
                                         << QStringLiteral("[Units]\nlongDuration=99999999999\n") << Durations{};
        QTest::newRow("long far beyond int") << none << QByteArray()
                                             << QStringLiteral("[Units]\nlongDuration=-1e30\n") << Durations{};
        // 2 × int max saturates to int max for the long duration, which then halves to int max / 2
        // and int max / 4.
        QTest::newRow("long int max, factor 2") << app << QByteArray("[QUARN]\nAnimationDurationFactor=2\n")
                                                << QStringLiteral("[Units]\nlongDuration=2147483647\n")
                                                << Durations{intMax / 4, intMax / 2, intMax, intMax};
        // 0.5 × 300 = 150; a quarter of 150 truncates 37.5 to 37, and very long doubles back to
        // 300.
        QTest::newRow("both") << app << QByteArray("[QUARN]\nAnimationDurationFactor=0.5\n")
                              << QStringLiteral("[Units]\nlongDuration=300\n") << Durations{37, 75, 150, 300};
        // Keys before any group, broken headers, an empty group name and a line without '=' are
        // all ignored, leaving the defaults.
        QTest::newRow("malformed") << app << QByteArray("AnimationDurationFactor=0.5\n[QUARN\n=0.1\n[]\nno equals\n")
                                   << QStringLiteral("longDuration=10\n[Units\n") << Durations{50, 100, 200, 400};
        // The explicit length keeps the embedded zero bytes, at which a plain C-string literal
        // would end.
        QTest::newRow("binary garbage") << app << QByteArray("\x00\xff\xfe[QUARN]\x00=\x01\n\xc3\x28", 14)
                                        << QStringLiteral("\x01\x02") << Durations{50, 100, 200, 400};
        QTest::newRow("defaults spelled out") << app << QByteArray("[QUARN]\nAnimationDurationFactor=1.0\n") << defaults
                                              << Durations{50, 100, 200, 400};
    }
    void configuration()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        QFETCH(QString, corvelrc);
        QFETCH(Durations, expected);
        if (!file.isEmpty())
            QVERIFY(TestEnvironment::writeConfig(file, contents));
        if (!corvelrc.isEmpty())
            QVERIFY(TestEnvironment::writeConfig(QStringLiteral("corvelrc"), corvelrc.toUtf8()));
        Units units;
        // For rows with an empty expectation, the long duration is read back through the library's
        // own readEntry with default 200 and passed through durationsFor with factor 1, since
        // those rows write no factor.
        if (expected.isEmpty()) {
            const int read = VConfigGroup(VSharedConfig::openConfig(QStringLiteral("corvelrc")), QStringLiteral("Units"))
                                 .readEntry(QStringLiteral("longDuration"), 200);
            const Units::Durations d = Units::durationsFor(1.0, read);
            expected = {d.veryShort, d.shortDuration, d.longDuration, d.veryLong};
        }
        QCOMPARE(durationsOf(units), expected);
    }

    void cascade()
    {
        // The user's file wins over the system's; the application's configuration over the globals.
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), "[QUARN]\nAnimationDurationFactor=4\n", true));
        // The globals written with true give factor 4, so 4 × 200 = 800.
        QCOMPARE(durationsOf(Units()), (Durations{200, 400, 800, 1600}));
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("corvelrc"), "[Units]\nlongDuration=100\n", true));
        // corvelrc written with true sets long 100, so 4 × 100 = 400.
        QCOMPARE(durationsOf(Units()), (Durations{100, 200, 400, 800}));
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), "[QUARN]\nAnimationDurationFactor=2\n"));
        // The globals written without true override the others: 2 × 100 = 200.
        QCOMPARE(durationsOf(Units()), (Durations{50, 100, 200, 400}));
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("solvanetestrc"), "[QUARN]\nAnimationDurationFactor=1\n"));
        // The application's factor overrides the globals: 1 × 100 = 100. Each step builds a fresh
        // Units, so no change watching is involved.
        QCOMPARE(durationsOf(Units()), (Durations{25, 50, 100, 200}));
    }

    void unreadableFiles()
    {
        // A directory where a file should be, and a file nobody may read.
        QVERIFY(QDir().mkpath(TestEnvironment::configHome() + QLatin1String("/solvanetestrc")));
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("corvelrc"), "[Units]\nlongDuration=400\n"));
        QFile::setPermissions(TestEnvironment::configHome() + QLatin1String("/corvelrc"), QFileDevice::Permissions());
        QFile probe(TestEnvironment::configHome() + QLatin1String("/corvelrc"));
        const bool readable = probe.open(QIODevice::ReadOnly); // root reads anything
        probe.close();
        const Units units;
        // If the file turned out readable anyway, long 400 applies; otherwise both entries are
        // skipped and the defaults remain, while construction still succeeds.
        QCOMPARE(durationsOf(units), readable ? (Durations{100, 200, 400, 800}) : (Durations{50, 100, 200, 400}));
    }

    void factorChangeNotice()
    {
        Units units;
        QCOMPARE(durationsOf(units), (Durations{50, 100, 200, 400}));
        QSignalSpy shortChanged(&units, &Tessaro::Platform::Units::shortDurationChanged);

        // An in-process write with notification is reported when it is synced.
        const VSharedConfigPtr config = defaultConfig();
        VConfigGroup(config, QStringLiteral("QUARN"))
            .writeEntry(QStringLiteral("AnimationDurationFactor"), 2.0, VConfigGroup::Notify);
        QVERIFY(config->sync());
        // No event loop runs between sync and this check, so the update has already happened when
        // sync returns, and one change emits exactly one shortDurationChanged.
        QCOMPARE(durationsOf(units), (Durations{100, 200, 400, 800}));
        QCOMPARE(shortChanged.count(), 1);

        // A factor change recomputes from the current long duration, which alone is not watched.
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("corvelrc"), "[Units]\nlongDuration=100\n"));
        QTest::qWait(100);
        // The wait gives any file watcher time to fire; the values stay at factor 2 × 200.
        QCOMPARE(durationsOf(units), (Durations{100, 200, 400, 800}));
        VConfigGroup(config, QStringLiteral("QUARN"))
            .writeEntry(QStringLiteral("AnimationDurationFactor"), 0.5, VConfigGroup::Notify);
        QVERIFY(config->sync());
        // The notice re-reads the long duration: 0.5 × 100 = 50, giving {12, 25, 50, 100}, not the
        // 0.5 × 200 a cached long duration would give.
        QCOMPARE(durationsOf(units), (Durations{12, 25, 50, 100}));
        // A new Units reads the current files at once.
        QCOMPARE(durationsOf(Units()), (Durations{12, 25, 50, 100}));
    }

    void unrelatedNotices_data()
    {
        // The factor is changed silently; the notice names something else, so nothing is re-read.
        QTest::addColumn<QString>("group");
        // Group and key are matched case-sensitively, so neither quarn nor animationdurationfactor
        // counts as the factor.
        QTest::addColumn<QString>("key");
        QTest::newRow("other key in QUARN") << QStringLiteral("QUARN") << QStringLiteral("AnimationDuration");
        QTest::newRow("group in other case") << QStringLiteral("quarn") << QStringLiteral("AnimationDurationFactor");
        QTest::newRow("other group, same key") << QStringLiteral("General") << QStringLiteral("AnimationDurationFactor");
        QTest::newRow("key in other case") << QStringLiteral("QUARN") << QStringLiteral("animationdurationfactor");
    }
    void unrelatedNotices()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        Units units;
        const VSharedConfigPtr config = defaultConfig();
        VConfigGroup(config, QStringLiteral("QUARN")).writeEntry(QStringLiteral("AnimationDurationFactor"), 3.0);
        VConfigGroup(config, group).writeEntry(key, 7, VConfigGroup::Notify);
        QVERIFY(config->sync());
        QTest::qWait(100); // the file watcher has seen the write as the process's own
        QCOMPARE(durationsOf(units), (Durations{50, 100, 200, 400}));
        // The watched units keep factor 1, while a fresh Units reads the silent factor 3: 3 × 200
        // = 600.
        QCOMPARE(durationsOf(Units()), (Durations{150, 300, 600, 1200}));
    }

    void changeOnDisk()
    {
        // Another process (an editor, a settings tool) changes the file.
        Units units;
        // TestEnvironment writes the files directly, with no notice, so the update must come from
        // watching the files; QTRY_COMPARE polls until it arrives or times out.
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("solvanetestrc"), "[QUARN]\nAnimationDurationFactor=0.5\n"));
        QTRY_COMPARE(durationsOf(units), (Durations{25, 50, 100, 200}));
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("solvanetestrc"), "[QUARN]\nAnimationDurationFactor=garbage\n"));
        // An unparseable factor falls back to 1, not to the previous 0.5.
        QTRY_COMPARE(durationsOf(units), (Durations{50, 100, 200, 400}));
        // The application's file goes first because its entry would take precedence over the
        // globals (see cascade); factor 0 then clamps long to 1.
        TestEnvironment::removeConfig(QStringLiteral("solvanetestrc"));
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), "[QUARN]\nAnimationDurationFactor=0\n"));
        QTRY_COMPARE(durationsOf(units), (Durations{0, 0, 1, 2}));
    }

    void configurationFolderMissingOrRecreated()
    {
        // A first run: no configuration folder at all.
        const QString home = TestEnvironment::configHome();
        QVERIFY(QDir(home).removeRecursively());
        Units units;
        QCOMPARE(durationsOf(units), (Durations{50, 100, 200, 400}));

        QVERIFY(QDir().mkpath(home));
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), "[QUARN]\nAnimationDurationFactor=2\n"));
        // Watching must start even though the folder was missing when the Units was made: 2 × 200
        // = 400.
        QTRY_COMPARE(durationsOf(units), (Durations{100, 200, 400, 800}));
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), "[QUARN]\nAnimationDurationFactor=3\n"));
        QTRY_COMPARE(durationsOf(units), (Durations{150, 300, 600, 1200}));

        // The folder deleted and made again: changes inside the new one are seen too.
        QVERIFY(QDir(home).removeRecursively());
        // Deleting the whole folder counts as a change and reverts to the defaults.
        QTRY_COMPARE(durationsOf(units), (Durations{50, 100, 200, 400}));
        QVERIFY(QDir().mkpath(home));
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), "[QUARN]\nAnimationDurationFactor=0.5\n"));
        QTRY_COMPARE(durationsOf(units), (Durations{25, 50, 100, 200}));
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("solvanetestrc"), "[QUARN]\nAnimationDurationFactor=4\n"));
        // The application's factor 4 overrides the globals' 0.5: 4 × 200 = 800.
        QTRY_COMPARE(durationsOf(units), (Durations{200, 400, 800, 1600}));
    }

    void destroyedWhileWatching()
    {
        // A Units destroyed before the notice must not be reached by it.
        auto *units = new Units;
        // Both objects are alive together before the delete, so both were listening; the notice
        // must then update survivor to 2 × 200 = 400 while skipping the deleted one.
        Units survivor;
        delete units;
        const VSharedConfigPtr config = defaultConfig();
        VConfigGroup(config, QStringLiteral("QUARN"))
            .writeEntry(QStringLiteral("AnimationDurationFactor"), 2.0, VConfigGroup::Notify);
        QVERIFY(config->sync());
        QCOMPARE(survivor.longDuration(), 400);
    }
};

SOLVANE_PLATFORM_TEST_MAIN(TestUnits)
#include "tst_units.moc"
