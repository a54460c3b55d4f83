// Colour schemes (built-in, from files, per group) and the tint helper.
#include <vcolorscheme.h>
#include <vcolorutils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

// Test cases run in the order they are declared. initTestCase points the user and system
// configuration folders into m_root, and init empties the user folder before each case, so each
// case sees only the globals file it writes itself.
class TestColors : public QObject
{
    Q_OBJECT

private:
    // Holds the user ("home") and system folders for the whole run. QTemporaryDir deletes it when
    // the test object is destroyed.
    QTemporaryDir m_root;
    QString userDir() const { return m_root.path() + QLatin1String("/home"); }

    // Writes the user globals file. The folder is made first because init removes it before every
    // case.
    void writeGlobals(const QByteArray &text)
    {
        QVERIFY(QDir().mkpath(userDir()));
        // QSaveFile writes to a temporary file and replaces quarnglobals only on commit, so no
        // reader sees a half-written file.
        QSaveFile file(userDir() + QLatin1String("/quarnglobals"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        QVERIFY(file.commit());
    }

    // These are shorthands for the colour of a role. The defaults pick the normal background and
    // normal text, which most checks compare.
    static QColor bg(const VColorScheme &s, VColorScheme::BackgroundRole r = VColorScheme::NormalBackground) { return s.background(r).color(); }
    static QColor fg(const VColorScheme &s, VColorScheme::ForegroundRole r = VColorScheme::NormalText) { return s.foreground(r).color(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // The schemes read their overrides from the user folder. Nothing is ever written to the
        // system folder here, so only built-in colours and the user globals apply.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(userDir()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_root.path() + QLatin1String("/system")));
        QCoreApplication::setApplicationName(QStringLiteral("vxlcolors"));
    }

    // Removing the whole user folder drops the previous case's globals. writeGlobals makes the
    // folder again when a case needs it.
    void init() { QDir(userDir()).removeRecursively(); }

    void defaultsAreCompleteAndDistinct()
    {
        // No globals file exists here, so every role of every set, in each of the three usable
        // groups, must get a valid built-in colour.
        for (int set = 0; set < VColorScheme::NColorSets; ++set) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
                const VColorScheme s(group, VColorScheme::ColorSet(set));
                for (int r = 0; r < VColorScheme::NBackgroundRoles; ++r)
                    QVERIFY2(s.background(VColorScheme::BackgroundRole(r)).color().isValid(), qPrintable(QStringLiteral("set %1 bg %2").arg(set).arg(r)));
                for (int r = 0; r < VColorScheme::NForegroundRoles; ++r)
                    QVERIFY(s.foreground(VColorScheme::ForegroundRole(r)).color().isValid());
                for (int r = 0; r < VColorScheme::NDecorationRoles; ++r)
                    QVERIFY(s.decoration(VColorScheme::DecorationRole(r)).color().isValid());
                // Text stands out from its background in every set, less so when disabled.
                QVERIFY(qAbs(fg(s).lightness() - bg(s).lightness()) > (group == QPalette::Disabled ? 50 : 100));
            }
        }
        // Button's alternate background has a fixed built-in value that View's does not share, so
        // the sets are not copies of one table.
        QCOMPARE(bg(VColorScheme(QPalette::Active, VColorScheme::Button), VColorScheme::AlternateBackground), QColor(QStringLiteral("#bdc3c7")));
        QVERIFY(bg(VColorScheme(QPalette::Active, VColorScheme::View), VColorScheme::AlternateBackground) != QColor(QStringLiteral("#bdc3c7")));
        // Light by default.
        QVERIFY(bg(VColorScheme(QPalette::Active, VColorScheme::Window)).lightness() > 200);
        // The built-in sets differ from each other: View from Window, and Selection from View.
        QVERIFY(bg(VColorScheme(QPalette::Active, VColorScheme::View)) != bg(VColorScheme(QPalette::Active, VColorScheme::Window)));
        QVERIFY(bg(VColorScheme(QPalette::Active, VColorScheme::Selection)) != bg(VColorScheme(QPalette::Active, VColorScheme::View)));
    }

    void fileOverridesSingleRoles()
    {
        // Each valid syntax appears once: "r,g,b", "#rrggbb", and "r,g,b,a" with alpha 128. Beside
        // them are three malformed values: a component above 255, a word, and only two components.
        writeGlobals("[Colors:View]\nBackgroundNormal=10,20,30\nForegroundNormal=#112233\nForegroundLink=1,2,3,128\n"
                     "ForegroundActive=300,0,0\nForegroundVisited=nonsense\nDecorationHover=1,2\n"
                     "[Colors:Button]\nBackgroundAlternate=#4d4d4d\n");
        const VColorScheme defaults(QPalette::Active, VColorScheme::Window);
        const VColorScheme view(QPalette::Active, VColorScheme::View);
        QCOMPARE(bg(view), QColor(10, 20, 30));
        QCOMPARE(fg(view), QColor(0x11, 0x22, 0x33));
        QCOMPARE(fg(view, VColorScheme::LinkText), QColor(1, 2, 3, 128));
        // Malformed values keep the built-in colour.
        QVERIFY(fg(view, VColorScheme::ActiveText).isValid());
        // "300,0,0" must neither be rejected into an invalid colour nor clamped to pure red.
        QVERIFY(fg(view, VColorScheme::ActiveText) != QColor(255, 0, 0));
        // These rows compare with Window's defaults. So they hold only while VisitedText and
        // HoverColor have the same built-in value in View and Window.
        QCOMPARE(fg(view, VColorScheme::VisitedText), fg(defaults, VColorScheme::VisitedText));
        QCOMPARE(view.decoration(VColorScheme::HoverColor).color(), defaults.decoration(VColorScheme::HoverColor).color());
        // Other sets are untouched but for their own groups.
        QCOMPARE(bg(VColorScheme(QPalette::Active, VColorScheme::Button), VColorScheme::AlternateBackground), QColor(0x4d, 0x4d, 0x4d));
        // Window's background stays at its default even though View's was overridden.
        QVERIFY(bg(defaults) != QColor(10, 20, 30));
    }

    void explicitConfiguration()
    {
        // The folder must be made here because init removed it and this case writes no globals.
        QVERIFY(QDir().mkpath(userDir()));
        QFile file(userDir() + QLatin1String("/custom.colors"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Colors:Tooltip]\nBackgroundNormal=#010203\n");
        file.close();
        // With SimpleConfig, custom.colors is read alone, and the scheme built from that config
        // takes Tooltip's background from it.
        const auto config = VSharedConfig::openConfig(QStringLiteral("custom.colors"), VSharedConfig::SimpleConfig);
        QCOMPARE(bg(VColorScheme(QPalette::Active, VColorScheme::Tooltip, config)), QColor(1, 2, 3));
        // Without the explicit config the scheme reads only the globals, which don't exist in this
        // case, so custom.colors has no effect.
        QVERIFY(bg(VColorScheme(QPalette::Active, VColorScheme::Tooltip)) != QColor(1, 2, 3));
    }

    void groups()
    {
        // View gets Active colours plus an Inactive override of its text. Window gets only a
        // Disabled override.
        writeGlobals("[Colors:View]\nBackgroundNormal=#ffffff\nForegroundNormal=#000000\nDecorationFocus=#0000ff\n"
                     "[Colors:View][Inactive]\nForegroundNormal=#333333\n"
                     "[Colors:Window][Disabled]\nForegroundNormal=#123456\n");
        const VColorScheme active(QPalette::Active, VColorScheme::View);
        const VColorScheme inactive(QPalette::Inactive, VColorScheme::View);
        const VColorScheme disabled(QPalette::Disabled, VColorScheme::View);
        // Inactive takes its own override and falls back to the Active colours for everything
        // else.
        QCOMPARE(fg(inactive), QColor(0x33, 0x33, 0x33));
        QCOMPARE(bg(inactive), bg(active));
        // Disabled: foregrounds and decorations halfway to the background; backgrounds kept.
        QCOMPARE(fg(disabled).name(), QStringLiteral("#808080"));
        // Disabled colours are derived by a plain midpoint. Black text on a #ffffff background
        // gives 127.5 per channel, shown as #808080. Focus #0000ff gives (128,128,255), which is
        // #8080ff. This is not tint's linear-light mix, which would give 188 for the grey.
        QCOMPARE(disabled.decoration(VColorScheme::FocusColor).color().name(), QStringLiteral("#8080ff"));
        QCOMPARE(bg(disabled), bg(active));
        // An explicit Disabled override is used as written and is not mixed toward the background.
        QCOMPARE(fg(VColorScheme(QPalette::Disabled, VColorScheme::Window)), QColor(0x12, 0x34, 0x56));
        // Without overrides, Inactive is Active.
        QCOMPARE(fg(VColorScheme(QPalette::Inactive, VColorScheme::Button)), fg(VColorScheme(QPalette::Active, VColorScheme::Button)));
    }

    // Each row pairs an out-of-range group or set with the set whose Active colours it must equal.
    // Bad groups behave as Active and bad sets behave as View.
    void outOfRange_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("sameAsSet");
        QTest::newRow("group 3") << 3 << int(VColorScheme::Header) << int(VColorScheme::Header);
        QTest::newRow("group NColorGroups") << int(QPalette::NColorGroups) << int(VColorScheme::Button) << int(VColorScheme::Button);
        QTest::newRow("group All") << int(QPalette::All) << int(VColorScheme::View) << int(VColorScheme::View);
        QTest::newRow("group -1") << -1 << int(VColorScheme::Window) << int(VColorScheme::Window);
        QTest::newRow("set 7") << 0 << 7 << int(VColorScheme::View);
        QTest::newRow("set -1") << 0 << -1 << int(VColorScheme::View);
    }

    void outOfRange()
    {
        QFETCH(int, group);
        QFETCH(int, set);
        QFETCH(int, sameAsSet);
        // With this Header Inactive override, the Header row would fail if an out-of-range group
        // were treated as Inactive.
        writeGlobals("[Colors:Header][Inactive]\nForegroundNormal=#333333\n");
        const VColorScheme odd{QPalette::ColorGroup(group), VColorScheme::ColorSet(set)};
        const VColorScheme active(QPalette::Active, VColorScheme::ColorSet(sameAsSet));
        for (int r = 0; r < VColorScheme::NForegroundRoles; ++r)
            QCOMPARE(odd.foreground(VColorScheme::ForegroundRole(r)).color(), active.foreground(VColorScheme::ForegroundRole(r)).color());
        for (int r = 0; r < VColorScheme::NBackgroundRoles; ++r)
            QCOMPARE(odd.background(VColorScheme::BackgroundRole(r)).color(), active.background(VColorScheme::BackgroundRole(r)).color());
    }

    void darkSchemeFile()
    {
        QFile scheme(QStringLiteral(VXL_SCHEMES_DIR "/SolvaneDark.colors"));
        QVERIFY(scheme.open(QIODevice::ReadOnly));
        // The whole scheme file becomes the user globals, so every default-built scheme reads it.
        writeGlobals(scheme.readAll());
        const VColorScheme button(QPalette::Active, VColorScheme::Button);
        QCOMPARE(bg(button, VColorScheme::AlternateBackground), QColor(0x4d, 0x4d, 0x4d));
        // Every set except Selection must have a dark background and light text.
        for (int set = 0; set < VColorScheme::NColorSets; ++set) {
            if (set == VColorScheme::Selection)
                continue;
            const VColorScheme s(QPalette::Active, VColorScheme::ColorSet(set));
            QVERIFY2(bg(s).lightness() < 80, qPrintable(QString::number(set)));
            QVERIFY(fg(s).lightness() > 180);
        }
        // The Inactive Selection background is taken from the scheme file's own value.
        QCOMPARE(bg(VColorScheme(QPalette::Inactive, VColorScheme::Selection)), QColor(QStringLiteral("#35557f")));
    }

    void tint_data()
    {
        // The columns are the base colour, the tint colour, the amount (meant to lie in 0..1), and
        // the expected result.
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qreal>("amount");
        QTest::addColumn<QColor>("expected");
        const QColor black(0, 0, 0), white(255, 255, 255);
        QTest::newRow("nothing") << black << white << 0.0 << black;
        QTest::newRow("everything") << black << white << 1.0 << white;
        // Mixing happens in linear light. Half of black and white is 0.5 linear, which encodes to
        // sRGB as about 0.735; times 255 that is 187.5, rounded to 188.
        QTest::newRow("half in linear light") << black << white << 0.5 << QColor(188, 188, 188);
        QTest::newRow("button alternate") << QColor(0xf7, 0xf8, 0xf9) << QColor(0x3b, 0x7d, 0xd8) << 0.4 << QColor(200, 210, 237);
        // Red's 1.0 drops to 0.75 linear, which encodes to 225. Blue reaches 0.25 linear, which
        // encodes to 137.
        QTest::newRow("red toward blue") << QColor(255, 0, 0) << QColor(0, 0, 255) << 0.25 << QColor(225, 0, 137);
        // Amounts outside 0..1 clamp, so -1 behaves as 0 and 2 behaves as 1.
        QTest::newRow("below 0 clamps") << black << white << -1.0 << black;
        QTest::newRow("above 1 clamps") << black << white << 2.0 << white;
        // Alpha comes from the base, not the tint, so alpha 100 survives even a full tint.
        QTest::newRow("keeps base alpha") << QColor(0, 0, 0, 100) << QColor(255, 255, 255, 255) << 1.0 << QColor(255, 255, 255, 100);
        // An invalid tint colour leaves the base unchanged at any amount.
        QTest::newRow("invalid tint") << QColor(1, 2, 3) << QColor() << 0.5 << QColor(1, 2, 3);
    }

    void tint()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, color);
        QFETCH(qreal, amount);
        QFETCH(QColor, expected);
        QCOMPARE(VColorUtils::tint(base, color, amount), expected);
    }
};

// A QCoreApplication is enough, since schemes and tint need no display.
QTEST_GUILESS_MAIN(TestColors)
#include "tst_vcolors.moc"
