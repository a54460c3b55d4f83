// The desktop theme: colours per colour set and group from the colour scheme, the shared
// scheme cache, fonts, window tracking and icons.

#include "corveldesktoptheme.h"
#include "stylesingleton.h"
#include "testenvironment.h"

#include <QFontDatabase>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSignalSpy>

#include <vxl/quarnicon.h>
#include <vxl/vcolorscheme.h>
#include <vxl/vcolorutils.h>

#include <limits>
#include <memory>

using Tessaro::Platform::PlatformTheme;

namespace {
// Written as QML writes them (the framework's interface offers no C++ setter).
void setColorSet(QObject *theme, int set)
{
    theme->setProperty("colorSet", set);
}
void setInherit(QObject *theme, bool inherit)
{
    theme->setProperty("inherit", inherit);
}

// Owns objects until after the plug-in's static state is gone (constructed before main,
// so destroyed after every function-static).
struct LateOwner {
    QObject *object = nullptr;
    CorvelDesktopTheme *theme = nullptr;
    ~LateOwner() { delete object; }
} lateOwner;

PlatformTheme::ColorSet asSet(int set)
{
    // The framework keeps any int as a colour set (the style writes -1).
    return static_cast<PlatformTheme::ColorSet>(set);
}

QList<QColor> colorsOf(const PlatformTheme *t)
{
    return {t->textColor(), t->disabledTextColor(), t->highlightedTextColor(), t->activeTextColor(),
            t->linkColor(), t->visitedLinkColor(), t->negativeTextColor(), t->neutralTextColor(),
            t->positiveTextColor(), t->highlightColor(), t->backgroundColor(), t->alternateBackgroundColor(),
            t->activeBackgroundColor(), t->linkBackgroundColor(), t->visitedLinkBackgroundColor(),
            t->negativeBackgroundColor(), t->neutralBackgroundColor(), t->positiveBackgroundColor(),
            t->hoverColor(), t->focusColor()};
}

// Where each of the twenty colours comes from, in the order colorsOf() lists them (the
// setters' order): the set's own scheme (S) or the selection scheme (X), and which role.
enum class Source { S, X };
enum class Kind { Foreground, Background, Decoration };
struct RoleSource {
    Source scheme;
    Kind kind;
    int role;
};
constexpr RoleSource roleTable[] = {
    {Source::S, Kind::Foreground, 0}, {Source::S, Kind::Foreground, 1}, {Source::X, Kind::Foreground, 0},
    {Source::S, Kind::Foreground, 2}, {Source::S, Kind::Foreground, 3}, {Source::S, Kind::Foreground, 4},
    {Source::S, Kind::Foreground, 5}, {Source::S, Kind::Foreground, 6}, {Source::S, Kind::Foreground, 7},
    {Source::X, Kind::Background, 0}, {Source::S, Kind::Background, 0}, {Source::S, Kind::Background, 1},
    {Source::S, Kind::Background, 2}, {Source::S, Kind::Background, 3}, {Source::S, Kind::Background, 4},
    {Source::S, Kind::Background, 5}, {Source::S, Kind::Background, 6}, {Source::S, Kind::Background, 7},
    {Source::S, Kind::Decoration, 1}, {Source::S, Kind::Decoration, 0},
};

QColor roleColor(const VColorScheme &scheme, Kind kind, int role)
{
    switch (kind) {
    case Kind::Foreground:
        return scheme.foreground(VColorScheme::ForegroundRole(role)).color();
    case Kind::Background:
        return scheme.background(VColorScheme::BackgroundRole(role)).color();
    case Kind::Decoration:
        break;
    }
    return scheme.decoration(VColorScheme::DecorationRole(role)).color();
}

// What a theme of colour set `set` in group `group` must show, read from the schemes by
// the table above. Sets 0 to 6 are their own scheme, any other value Window (1); the
// selection scheme never takes the Inactive group.
QList<QColor> expectedColors(int set, QPalette::ColorGroup group)
{
    const VColorScheme s(group, VColorScheme::ColorSet(unsigned(set) < 7 ? set : 1));
    const VColorScheme x(group == QPalette::Inactive ? QPalette::Active : group, VColorScheme::ColorSet(3));
    QList<QColor> colors;
    for (const RoleSource &r : roleTable)
        colors.append(roleColor(r.scheme == Source::S ? s : x, r.kind, r.role));
    // The Button set's stock greys as alternate background become the background tinted
    // 0.4 toward the highlight.
    const QColor alternate = colors[11];
    if (set == 2 && (alternate == QColor(0xbd, 0xc3, 0xc7) || alternate == QColor(0x4d, 0x4d, 0x4d)))
        colors[11] = VColorUtils::tint(colors[10], colors[9], 0.4);
    return colors;
}

StyleSingleton &singleton()
{
    return *StyleSingleton::styleSingleton();
}

QList<QPair<int, int>> cacheKeys()
{
    QList<QPair<int, int>> keys = singleton().colorCache.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A scheme whose Inactive and Disabled groups differ visibly from Active in every set,
// with an inactive selection that must never be used.
const QByteArray groupedScheme = "[Colors:View][Inactive]\nBackgroundNormal=#101010\nForegroundNormal=#202020\n"
                                 "[Colors:Window][Inactive]\nBackgroundNormal=#111111\n"
                                 "[Colors:Button][Inactive]\nBackgroundNormal=#121212\n"
                                 "[Colors:Selection][Inactive]\nBackgroundNormal=#ff00ff\nForegroundNormal=#00ff00\n";

void notifyPaletteChange()
{
    // What a desktop does when the colour scheme changes.
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Window) == Qt::red ? Qt::blue : Qt::red);
    QGuiApplication::setPalette(palette);
}

// A window and an item in it, shown and active.
struct Scene {
    Scene()
    {
        window.resize(100, 100);
        item = new QQuickItem(window.contentItem());
    }
    bool showActive()
    {
        window.show();
        window.requestActivate();
        return QTest::qWaitForWindowActive(&window);
    }
    QQuickWindow window;
    QQuickItem *item;
};

// Takes the activity away from every other window.
bool activateOther(QWindow &other)
{
    other.resize(10, 10);
    other.show();
    other.requestActivate();
    return QTest::qWaitForWindowActive(&other);
}

// Off-screen rendering for a real window: the activity of the real one counts.
class RenderControl : public QQuickRenderControl
{
public:
    explicit RenderControl(QWindow *real)
        : m_real(real)
    {
    }
    QWindow *renderWindow(QPoint *offset) override
    {
        if (offset)
            *offset = {};
        return m_real;
    }

private:
    QWindow *m_real;
};

} // namespace

class TestDesktopTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QIcon::setThemeSearchPaths({QStringLiteral(VXL_FIXTURE_ICON_DIR)});
        QIcon::setThemeName(QStringLiteral("solvane-fixture"));

        // The first theme brings the shared state up, and with it Qt's own text rendering.
        QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
        QVERIFY(!StyleSingleton::existing());
        QObject parent;
        new CorvelDesktopTheme(&parent);
        QVERIFY(StyleSingleton::existing());
        QCOMPARE(QQuickWindow::textRenderType(), QQuickWindow::QtTextRendering);
    }

    void init()
    {
        TestEnvironment::clearAll();
        notifyPaletteChange(); // forget schemes cached by earlier tests
    }
    void cleanup()
    {
        // Every test's themes are gone (but the one kept on purpose until exit).
        QVERIFY(singleton().watchers().isEmpty() || singleton().watchers() == QList<CorvelDesktopTheme *>{lateOwner.theme});
    }

    void metaObject()
    {
        QObject parent;
        CorvelDesktopTheme theme(&parent);
        const QMetaObject *mo = theme.metaObject();
        QCOMPARE(mo->className(), "CorvelDesktopTheme");
        QCOMPARE(mo->superClass(), &PlatformTheme::staticMetaObject);
        QCOMPARE(mo->propertyCount(), mo->propertyOffset());
        // iconFromTheme, with and without the colour
        QCOMPARE(mo->methodCount() - mo->methodOffset(), 2);
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            QCOMPARE(mo->method(i).name(), QByteArray("iconFromTheme"));
            QCOMPARE(mo->method(i).methodType(), QMetaMethod::Method);
        }
        QVERIFY(theme.supportsIconColoring());
        QCOMPARE(theme.parent(), &parent);
        QCOMPARE(singleton().watchers(), QList<CorvelDesktopTheme *>{&theme});
    }

    void colorsPerSet_data()
    {
        QTest::addColumn<int>("set");
        for (int set : {0, 1, 2, 3, 4, 5, 6, -1, 7, 8, 100, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
            QTest::addRow("set %d", set) << set;
    }
    void colorsPerSet()
    {
        // A plain object has no window and no visibility: the framework's group holds.
        QFETCH(int, set);
        QObject parent;
        CorvelDesktopTheme theme(&parent);
        setColorSet(&theme, asSet(set));
        QCOMPARE(int(theme.colorSet()), set);
        QCOMPARE(colorsOf(&theme), expectedColors(set, QPalette::ColorGroup(theme.colorGroup())));
        QVERIFY(singleton().colorCache.contains({set, int(theme.colorGroup())}));
    }

    void knownColors()
    {
        // The built-in scheme, pinned: a window background, a view background, and the
        // Button set's stock grey alternate replaced by a tint toward the highlight.
        QObject parent;
        CorvelDesktopTheme theme(&parent);
        setColorSet(&theme, PlatformTheme::View);
        QCOMPARE(theme.backgroundColor(), QColor(0xff, 0xff, 0xff));
        QCOMPARE(theme.alternateBackgroundColor(), QColor(0xf4, 0xf5, 0xf6));
        setColorSet(&theme, asSet(-1));
        QCOMPARE(theme.backgroundColor(), QColor(0xec, 0xee, 0xf0));
        setColorSet(&theme, PlatformTheme::Button);
        QCOMPARE(theme.backgroundColor(), QColor(0xf7, 0xf8, 0xf9));
        QCOMPARE(theme.highlightColor(), QColor(0x3b, 0x7d, 0xd8));
        QCOMPARE(theme.alternateBackgroundColor(), VColorUtils::tint(QColor(0xf7, 0xf8, 0xf9), QColor(0x3b, 0x7d, 0xd8), 0.4));
        QVERIFY(theme.alternateBackgroundColor() != QColor(0xbd, 0xc3, 0xc7));
    }

    void buttonException_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("alternate");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("button light grey") << 2 << "#bdc3c7" << true;
        QTest::newRow("button dark grey") << 2 << "#4d4d4d" << true;
        QTest::newRow("button as r,g,b") << 2 << "77,77,77" << true;
        QTest::newRow("button other") << 2 << "#bdc3c8" << false;
        QTest::newRow("button translucent grey") << 2 << "77,77,77,128" << false;
        QTest::newRow("view light grey") << 0 << "#bdc3c7" << false;
        QTest::newRow("window dark grey") << 1 << "#4d4d4d" << false;
        QTest::newRow("header light grey") << 6 << "#bdc3c7" << false;
        QTest::newRow("-1 light grey") << -1 << "#bdc3c7" << false;
    }
    void buttonException()
    {
        QFETCH(int, set);
        QFETCH(QString, alternate);
        QFETCH(bool, tinted);
        const char *group[] = {"View", "Window", "Button", "Selection", "Tooltip", "Complementary", "Header"};
        const QByteArray scheme = QByteArray("[Colors:") + group[set < 0 ? 1 : set] + "]\nBackgroundNormal=#203040\n"
            + "BackgroundAlternate=" + alternate.toLatin1() + "\n[Colors:Selection]\nBackgroundNormal=#c08000\n";
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), scheme));
        QObject parent;
        CorvelDesktopTheme theme(&parent);
        setColorSet(&theme, asSet(set));
        QCOMPARE(theme.backgroundColor(), QColor(0x20, 0x30, 0x40));
        QCOMPARE(theme.highlightColor(), QColor(0xc0, 0x80, 0x00));
        const QColor stored = VColorScheme(QPalette::Active, VColorScheme::ColorSet(set < 0 ? 1 : set))
                                  .background(VColorScheme::AlternateBackground)
                                  .color();
        QCOMPARE(theme.alternateBackgroundColor(),
                 tinted ? VColorUtils::tint(QColor(0x20, 0x30, 0x40), QColor(0xc0, 0x80, 0x00), 0.4) : stored);
    }

    void colorGroupRule_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("windowActive");
        QTest::addColumn<int>("expectedGroup");
        QTest::newRow("enabled, active window") << true << true << int(QPalette::Active);
        QTest::newRow("enabled, inactive window") << true << false << int(QPalette::Inactive);
        QTest::newRow("disabled, active window") << false << true << int(QPalette::Disabled);
        QTest::newRow("disabled, inactive window") << false << false << int(QPalette::Disabled);
    }
    void colorGroupRule()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, windowActive);
        QFETCH(int, expectedGroup);
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), groupedScheme));
        notifyPaletteChange();

        Scene scene;
        QWindow other;
        QVERIFY(scene.showActive());
        for (int set : {0, 1, 2, -1}) {
            auto *item = new QQuickItem(scene.window.contentItem());
            auto *theme = new CorvelDesktopTheme(item);
            setColorSet(theme, asSet(set));
            item->setEnabled(enabled);
            if (!windowActive)
                QVERIFY(activateOther(other));
            else
                QVERIFY(scene.showActive());
            QVERIFY(scene.window.isExposed());
            QCOMPARE(colorsOf(theme), expectedColors(set, QPalette::ColorGroup(expectedGroup)));
            delete item;
        }
    }

    void inactiveUsesActiveSelection()
    {
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), groupedScheme));
        Scene scene;
        auto *theme = new CorvelDesktopTheme(scene.item);
        QVERIFY(scene.showActive());
        const QColor activeHighlight = theme->highlightColor();
        const QColor activeHighlightedText = theme->highlightedTextColor();
        QWindow other;
        QVERIFY(activateOther(other));
        QCOMPARE(theme->backgroundColor(), QColor(0x11, 0x11, 0x11)); // Window set, Inactive
        QCOMPARE(theme->highlightColor(), activeHighlight);
        QCOMPARE(theme->highlightedTextColor(), activeHighlightedText);
        QVERIFY(theme->highlightColor() != QColor(0xff, 0x00, 0xff));
    }

    void windowNotExposed()
    {
        // An inactive window that is not on screen keeps the framework's group.
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), groupedScheme));
        Scene scene;
        auto *theme = new CorvelDesktopTheme(scene.item);
        QVERIFY(!scene.window.isExposed());
        QVERIFY(!scene.window.isActive());
        QCOMPARE(colorsOf(theme), expectedColors(1, QPalette::ColorGroup(theme->colorGroup())));
        QVERIFY(theme->backgroundColor() != QColor(0x11, 0x11, 0x11));
    }

    void noWindow()
    {
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), groupedScheme));
        QQuickItem item;
        CorvelDesktopTheme theme(&item);
        setColorSet(&theme, PlatformTheme::View);
        QCOMPARE(colorsOf(&theme), expectedColors(0, QPalette::ColorGroup(theme.colorGroup())));
        item.setEnabled(false);
        QCOMPARE(colorsOf(&theme), expectedColors(0, QPalette::Disabled));
        item.setEnabled(true);
        QCOMPARE(colorsOf(&theme), expectedColors(0, QPalette::ColorGroup(theme.colorGroup())));
    }

    void invisibleItemWaits()
    {
        Scene scene;
        QVERIFY(scene.showActive());
        auto *theme = new CorvelDesktopTheme(scene.item);
        const QList<QColor> before = colorsOf(theme);
        scene.item->setVisible(false);
        QSignalSpy changed(theme, &PlatformTheme::colorsChanged);
        // Changes while hidden are not applied ...
        setColorSet(theme, PlatformTheme::Selection);
        scene.item->setEnabled(false);
        notifyPaletteChange();
        QCOMPARE(colorsOf(theme), before);
        QCOMPARE(changed.count(), 0);
        // ... until it shows again, at once.
        scene.item->setVisible(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(colorsOf(theme), expectedColors(3, QPalette::Disabled));

        // Hidden through an ancestor counts too.
        scene.item->setEnabled(true);
        auto *child = new QQuickItem(scene.item);
        auto *childTheme = new CorvelDesktopTheme(child);
        setInherit(childTheme, false);
        setColorSet(childTheme, PlatformTheme::View);
        scene.item->setVisible(false);
        const QList<QColor> hidden = colorsOf(childTheme);
        setColorSet(childTheme, PlatformTheme::Tooltip);
        QCOMPARE(colorsOf(childTheme), hidden);
        scene.item->setVisible(true);
        QCOMPARE(colorsOf(childTheme), expectedColors(4, QPalette::Active));
    }

    void oneNotificationPerRecomputation()
    {
        Scene scene;
        QVERIFY(scene.showActive());
        auto *theme = new CorvelDesktopTheme(scene.item);
        QSignalSpy changed(theme, &PlatformTheme::colorsChanged);
        scene.item->setEnabled(false);
        QCOMPARE(changed.count(), 1);
        setColorSet(theme, PlatformTheme::View);
        QCOMPARE(changed.count(), 2);
        QWindow other;
        QVERIFY(activateOther(other));
        scene.item->setEnabled(true);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(colorsOf(theme), expectedColors(0, QPalette::Inactive));
    }

    void nonItemParent()
    {
        // Never skipped for invisibility, never disabled by an item state.
        QObject parent;
        CorvelDesktopTheme theme(&parent);
        setColorSet(&theme, PlatformTheme::Tooltip);
        QCOMPARE(colorsOf(&theme), expectedColors(4, QPalette::ColorGroup(theme.colorGroup())));
    }

    void cacheOneEntryPerSetAndGroup()
    {
        QObject parent;
        QQuickItem disabled;
        disabled.setEnabled(false);
        auto make = [&](QObject *p, int set) {
            auto *t = new CorvelDesktopTheme(p);
            setColorSet(t, asSet(set));
            return t;
        };
        const int g = int(make(&parent, 1)->colorGroup());
        make(&parent, -1);
        make(&parent, -1);
        make(&parent, 1);
        make(&disabled, 1);
        make(&disabled, 1);
        make(&parent, 2);

        QSet<QPair<int, int>> expected{{1, g}, {-1, g}, {2, g}, {1, QPalette::Disabled}};
        // A theme starts in the inherited/default set before it is given its own.
        for (const QPair<int, int> &key : singleton().colorCache.keys())
            QVERIFY2(expected.contains(key) || key.first == int(PlatformTheme::Window),
                     qPrintable(QStringLiteral("%1,%2").arg(key.first).arg(key.second)));
        for (const QPair<int, int> &key : std::as_const(expected))
            QVERIFY(singleton().colorCache.contains(key));
        // -1 and 1 are two entries with the same colours.
        QCOMPARE(colorsOf(make(&parent, -1)), colorsOf(make(&parent, 1)));
    }

    void cachedEntriesAreReusedAndNotRefreshed()
    {
        QObject parent;
        auto *first = new CorvelDesktopTheme(&parent);
        setColorSet(first, PlatformTheme::View);
        const QList<QPair<int, int>> keys = cacheKeys();

        // A scheme change without a palette change is not seen: the entry is reused as is.
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), "[Colors:View]\nBackgroundNormal=#010203\n"));
        auto *second = new CorvelDesktopTheme(&parent);
        setColorSet(second, PlatformTheme::View);
        QCOMPARE(cacheKeys(), keys);
        QCOMPARE(second->backgroundColor(), QColor(Qt::white));

        // The palette change empties the cache and recolours every theme from new schemes.
        notifyPaletteChange();
        QCOMPARE(first->backgroundColor(), QColor(0x01, 0x02, 0x03));
        QCOMPARE(second->backgroundColor(), QColor(0x01, 0x02, 0x03));
        // Only the entry the live themes use comes back.
        QCOMPARE(cacheKeys(), (QList<QPair<int, int>>{{0, int(first->colorGroup())}}));
    }

    void paletteChangeRebuildsOnlyWhatIsNeeded()
    {
        QObject parent;
        for (int i = 0; i < 20; ++i) {
            auto *t = new CorvelDesktopTheme(&parent);
            setColorSet(t, asSet(i % 3));
        }
        // An entry no live theme needs any more.
        singleton().colorsFor(5, QPalette::Disabled);
        QVERIFY(singleton().colorCache.contains({5, QPalette::Disabled}));
        notifyPaletteChange();
        const int g = int(singleton().watchers().constFirst()->colorGroup());
        QCOMPARE(cacheKeys(), (QList<QPair<int, int>>{{0, g}, {1, g}, {2, g}}));
    }

    void colorGroupOutOfRange_data()
    {
        QTest::addColumn<int>("group");
        for (int group : {3, 4, 5, 42, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
            QTest::addRow("%d", group) << group;
    }
    void colorGroupOutOfRange()
    {
        // Schemes treat an unknown group as Active; asking for one must not misbehave.
        QFETCH(int, group);
        const SchemeColors colors = singleton().colorsFor(1, group);
        QVERIFY(singleton().colorCache.contains({1, group}));
        const VColorScheme active(QPalette::Active, VColorScheme::Window);
        QCOMPARE(colors.scheme.background().color(), active.background().color());
        QCOMPARE(colors.selectionScheme.background().color(),
                 VColorScheme(QPalette::Active, VColorScheme::Selection).background().color());
    }

    void badSchemeFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("asDirectory");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("directory") << QByteArray() << true;
        QTest::newRow("garbage") << QByteArray("\x00\xff[Colors:View\n=#00ff00\nBackgroundNormal\n", 36) << false;
        QTest::newRow("bad values") << QByteArray("[Colors:View]\nBackgroundNormal=300,0,0\nForegroundNormal=nope\n"
                                                  "BackgroundAlternate=1,2\nDecorationFocus=#12345\n")
                                    << false;
    }
    void badSchemeFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, asDirectory);
        if (asDirectory)
            QVERIFY(QDir().mkpath(TestEnvironment::configHome() + QLatin1String("/quarnglobals")));
        else if (!contents.isEmpty())
            QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), contents));
        notifyPaletteChange();
        QObject parent;
        CorvelDesktopTheme theme(&parent);
        setColorSet(&theme, PlatformTheme::View);
        QCOMPARE(theme.backgroundColor(), QColor(Qt::white));
        QCOMPARE(theme.textColor(), QColor(0x1f, 0x23, 0x28));
        QCOMPARE(theme.alternateBackgroundColor(), QColor(0xf4, 0xf5, 0xf6));
        QCOMPARE(theme.focusColor(), QColor(0x3b, 0x7d, 0xd8));
    }

    void fonts()
    {
        const QFont original = QGuiApplication::font();
        QObject parent;
        CorvelDesktopTheme theme(&parent);
        QCOMPARE(theme.defaultFont(), QGuiApplication::font());
        QCOMPARE(theme.smallFont(), QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
        QCOMPARE(theme.fixedWidthFont(), QFontDatabase::systemFont(QFontDatabase::FixedFont));

        // An application font change re-pushes the fonts and leaves the colours alone.
        QSignalSpy colorsChanged(&theme, &PlatformTheme::colorsChanged);
        QFont font = original;
        font.setPixelSize(23);
        font.setItalic(true);
        QGuiApplication::setFont(font);
        QCOMPARE(theme.defaultFont(), font);
        QCOMPARE(colorsChanged.count(), 0);

        // So does a change of the font database.
        theme.setDefaultFont(QFont(QStringLiteral("Nothing"), 5));
        theme.setFixedWidthFont(QFont(QStringLiteral("Nothing"), 5));
        const QString fontFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        if (QFile::exists(fontFile)) {
            const int id = QFontDatabase::addApplicationFont(fontFile);
            QCOMPARE(theme.defaultFont(), font);
            QCOMPARE(theme.fixedWidthFont(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
            QFontDatabase::removeApplicationFont(id);
        } else {
            Q_EMIT qGuiApp->fontDatabaseChanged();
            QCOMPARE(theme.defaultFont(), font);
        }
        QCOMPARE(colorsChanged.count(), 0);
        QGuiApplication::setFont(original);
    }

    void windowTracking()
    {
        Scene a;
        Scene b;
        QVERIFY(a.showActive());
        auto *theme = new CorvelDesktopTheme(a.item);
        const int set = int(theme->colorSet());
        QCOMPARE(colorsOf(theme), expectedColors(set, QPalette::Active));
        QVERIFY(b.showActive()); // a is inactive now
        QCOMPARE(colorsOf(theme), expectedColors(set, QPalette::Inactive));

        // Moving to b follows b's activity.
        a.item->setParentItem(b.window.contentItem());
        QCOMPARE(colorsOf(theme), expectedColors(set, QPalette::Active));

        QWindow c;
        QVERIFY(activateOther(c));
        QCOMPARE(colorsOf(theme), expectedColors(set, QPalette::Inactive));

        // a's activity no longer recolours: poison the cache so any recomputation shows.
        const SchemeColors poison(int(PlatformTheme::Tooltip), QPalette::Active);
        singleton().colorCache.insert({set, QPalette::Active}, poison);
        singleton().colorCache.insert({set, QPalette::Inactive}, poison);
        const QList<QColor> before = colorsOf(theme);
        QVERIFY(a.showActive());
        QVERIFY(activateOther(c));
        QCOMPARE(colorsOf(theme), before);
        // b's does.
        QVERIFY(b.showActive());
        QCOMPARE(colorsOf(theme).at(10), poison.scheme.background().color());

        // Leaving every window stops the tracking.
        a.item->setParentItem(nullptr);
        notifyPaletteChange();
        QVERIFY(b.showActive());
        QCOMPARE(colorsOf(theme), expectedColors(set, QPalette::ColorGroup(theme->colorGroup())));
        delete a.item;
    }

    void sceneGraphStartRefollows()
    {
        // A window whose scene graph starts (again) makes its themes look at it anew.
        Scene scene;
        QVERIFY(scene.showActive());
        auto *theme = new CorvelDesktopTheme(scene.item);
        const int set = int(theme->colorSet());
        // Poison the cache as a reload of the schemes would change it, without pushing it:
        // colours given before are then stale, and a fresh look shows the poison.
        const SchemeColors poison(int(PlatformTheme::Tooltip), QPalette::Active);
        singleton().colorCache.insert({set, QPalette::Active}, poison);
        ++singleton().schemeGeneration;
        QVERIFY(theme->backgroundColor() != poison.scheme.background().color());
        Q_EMIT scene.window.sceneGraphInitialized();
        QCOMPARE(theme->backgroundColor(), poison.scheme.background().color());
    }

    void renderedOffscreen()
    {
        // An item in a window rendered for another window takes that window's activity.
        QWindow real;
        real.resize(50, 50);
        RenderControl control(&real);
        QQuickWindow offscreen(&control);
        QCOMPARE(QQuickRenderControl::renderWindowFor(&offscreen), &real);
        auto *item = new QQuickItem(offscreen.contentItem());
        auto *theme = new CorvelDesktopTheme(item);
        real.show();
        real.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&real));
        QCOMPARE(colorsOf(theme), expectedColors(1, QPalette::Active));
        QWindow other;
        QVERIFY(activateOther(other));
        QCOMPARE(colorsOf(theme), expectedColors(1, QPalette::Inactive));
        delete item;
    }

    void icons()
    {
        QObject parent;
        CorvelDesktopTheme theme(&parent);
        auto image = [](const QIcon &icon) { return icon.pixmap(QSize(16, 16)).toImage(); };

        const QImage plain = image(theme.iconFromTheme(QStringLiteral("arrow-down")));
        QVERIFY(!plain.isNull());
        QCOMPARE(plain, image(QUARN::icon(QStringLiteral("arrow-down"))));
        QCOMPARE(image(theme.iconFromTheme(QStringLiteral("arrow-down"), Qt::transparent)), plain);

        const QImage red = image(theme.iconFromTheme(QStringLiteral("arrow-down"), Qt::red));
        QCOMPARE(red, image(QUARN::icon(QStringLiteral("arrow-down"), VIconColors(Qt::red))));
        QVERIFY(red != plain);

        // Through the meta-object, as QML calls it.
        QIcon viaMeta;
        QVERIFY(QMetaObject::invokeMethod(&theme, "iconFromTheme", Q_RETURN_ARG(QIcon, viaMeta),
                                          Q_ARG(QString, QStringLiteral("arrow-down")), Q_ARG(QColor, QColor(Qt::red))));
        QCOMPARE(image(viaMeta), red);
        QVERIFY(QMetaObject::invokeMethod(&theme, "iconFromTheme", Q_RETURN_ARG(QIcon, viaMeta),
                                          Q_ARG(QString, QStringLiteral("arrow-down"))));
        QCOMPARE(image(viaMeta), plain);

        // Unknown names and odd colours give nothing, not a crash.
        QVERIFY(theme.iconFromTheme(QStringLiteral("no-such-icon-anywhere")).isNull()
                || image(theme.iconFromTheme(QStringLiteral("no-such-icon-anywhere"))).isNull());
        theme.iconFromTheme(QString(), QColor());
        theme.iconFromTheme(QStringLiteral("arrow-down"), QColor());
    }

    void destroyedThemesLeave()
    {
        QObject parent;
        auto *a = new CorvelDesktopTheme(&parent);
        auto *b = new CorvelDesktopTheme(&parent);
        auto *c = new CorvelDesktopTheme(&parent);
        QCOMPARE(singleton().watchers(), (QList<CorvelDesktopTheme *>{a, b, c}));
        delete b;
        QCOMPARE(singleton().watchers(), (QList<CorvelDesktopTheme *>{a, c}));
        notifyPaletteChange();
        delete a;
        delete c;
        QVERIFY(singleton().watchers().isEmpty());
        notifyPaletteChange();
    }

    void manyThemesComeAndGo()
    {
        // Themes leave in every order and new ones arrive in between: the list stays
        // in order of construction and every live theme is recoloured.
        QObject parent;
        QList<CorvelDesktopTheme *> live;
        for (int i = 0; i < 40; ++i)
            live.append(new CorvelDesktopTheme(&parent));
        for (int i = 39; i >= 0; i -= 3) // newest first
            delete live.takeAt(i);
        for (int i = 0; i < 5; ++i)
            live.append(new CorvelDesktopTheme(&parent));
        for (int i = 0; i < live.size(); i += 2) // oldest first
            delete live.takeAt(i);
        delete live.takeAt(live.size() / 2);
        QCOMPARE(singleton().watchers(), live);

        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), "[Colors:Window]\nBackgroundNormal=#0a0b0c\n"));
        notifyPaletteChange();
        for (CorvelDesktopTheme *theme : std::as_const(live))
            QCOMPARE(theme->backgroundColor(), QColor(0x0a, 0x0b, 0x0c));
        while (!live.isEmpty())
            delete live.takeLast();
        QVERIFY(singleton().watchers().isEmpty());
    }

    void themeDestroyedWhileRecolouring()
    {
        // A reaction to one theme's new colours destroys another theme (a loader
        // unloading, say); the walk over the themes goes on safely.
        QObject parent;
        auto *first = new CorvelDesktopTheme(&parent);
        auto *victim = new CorvelDesktopTheme(&parent);
        auto *last = new CorvelDesktopTheme(&parent);
        QPointer<CorvelDesktopTheme> guard(victim);
        connect(first, &PlatformTheme::colorsChanged, this, [&]() { delete guard.data(); });
        QVERIFY(TestEnvironment::writeConfig(QStringLiteral("quarnglobals"), "[Colors:Window]\nBackgroundNormal=#445566\n"));
        notifyPaletteChange();
        QVERIFY(!guard);
        QCOMPARE(last->backgroundColor(), QColor(0x44, 0x55, 0x66));
        QCOMPARE(singleton().watchers(), (QList<CorvelDesktopTheme *>{first, last}));
    }

    void themeOutlivesSingleton()
    {
        // Not how the framework uses the plug-in, but a theme destroyed after the shared
        // state at exit must not touch it (checked when the process ends, under ASan).
        lateOwner.object = new QObject;
        lateOwner.theme = new CorvelDesktopTheme(lateOwner.object);
        QCOMPARE(singleton().watchers(), QList<CorvelDesktopTheme *>{lateOwner.theme});
    }
};

SOLVANE_PLATFORM_TEST_MAIN(TestDesktopTheme)
#include "tst_desktoptheme.moc"
