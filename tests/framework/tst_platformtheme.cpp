// Theme base class without a platform plug-in: colour-set inheritance along the item
// tree, colour groups, property-changed events, change batching, palette colours, units.

#include <tessaro/platform/platformprivate.h>
#include <tessaro/platform/platformtheme.h>
#include <tessaro/platform/units.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Tessaro::Platform;

namespace {
// Written as QML writes them (the framework's interface offers no C++ setter).
void setColorSet(QObject *theme, int set)
{
    // Goes through the meta-object, so the value is passed as an int; a bool or a value outside
    // the enum is handed over unchanged.
    theme->setProperty("colorSet", set);
}
void setInherit(QObject *theme, bool inherit)
{
    theme->setProperty("inherit", inherit);
}


// The attached theme, made once per object as the QML engine does.
PlatformTheme *themeOf(QObject *object)
{
    // Only direct children count, so a theme attached to one of the object's children is never
    // taken for this object's own theme.
    if (auto theme = object->findChild<PlatformTheme *>(QString(), Qt::FindDirectChildrenOnly))
        return theme;
    // Reached only on the first call for an object; later calls find the theme made here, so one
    // object never ends up with two themes.
    return PlatformTheme::qmlAttachedProperties(object);
}

// Records, for every property-changed event, what the theme reported at that moment.
class RecordingTheme : public PlatformTheme
{
public:
    // The counters are raised by the theme's own signals, and event() copies them, so each record
    // shows whether the matching signal had already fired.
    explicit RecordingTheme(QObject *parent)
        : PlatformTheme(parent)
    {
        connect(this, &PlatformTheme::colorSetChanged, this, [this] { ++colorSetSignals; });
        connect(this, &PlatformTheme::colorGroupChanged, this, [this] { ++colorGroupSignals; });
    }

    // One record per property-changed event: the event type, the theme's set, group and signal
    // counts at that moment, and the event's old and new values.
    struct Seen {
        QEvent::Type type;
        int colorSetThen;
        int colorGroupThen;
        int colorSetSignalsThen;
        int colorGroupSignalsThen;
        int oldValue;
        int newValue;
    };
    QList<Seen> seen;
    int colorSetSignals = 0;
    int colorGroupSignals = 0;

protected:
    // Reads the state during the event, before passing it on, which is how the tests check that
    // the value is already stored while no signal has gone out yet.
    bool event(QEvent *event) override
    {
        using namespace PlatformThemeEvents;
        if (event->type() == ColorSetChangedEvent::type) {
            auto e = static_cast<ColorSetChangedEvent *>(event);
            seen.append({event->type(), colorSet(), colorGroup(), colorSetSignals, colorGroupSignals, e->oldValue, e->newValue});
        } else if (event->type() == ColorGroupChangedEvent::type) {
            auto e = static_cast<ColorGroupChangedEvent *>(event);
            seen.append({event->type(), colorSet(), colorGroup(), colorSetSignals, colorGroupSignals, e->oldValue, e->newValue});
        } else if (event->type() == DataChangedEvent::type) {
            auto e = static_cast<DataChangedEvent *>(event);
            // For this event the old and new values are the followed themes; the record keeps
            // their effective sets, or -100 for none, so a test can tell "stopped following" from
            // any real set.
            seen.append({event->type(), colorSet(), colorGroup(), colorSetSignals, colorGroupSignals,
                         e->oldValue ? int(e->oldValue->colorSet()) : -100, e->newValue ? int(e->newValue->colorSet()) : -100});
        }
        // Handed on to the base class so the theme's own handling still runs after the record is
        // made.
        return PlatformTheme::event(event);
    }
};

} // namespace

// Each slot builds its own items and themes, but they all share one application, so a test that
// changes the application palette or font puts the original back.
class TestPlatformTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventTypesAreRegistered();
    void typeNamesAreRegistered();
    void childrenFollowTheNearestThemedAncestor();
    void inheritFalseKeepsTheOwnSet();
    void anyIntIsKept();
    void reparentingAnItemFollowsTheNewParent();
    void reparentingAnUnthemedAncestorIsSeen();
    void anUnthemedAncestorSharedByManyThemes();
    void aLaterThemedAncestorIsAdopted();
    void destroyingAThemeHandsFollowersUp();
    void plainObjectsFollowTheirQObjectParent();
    void colourGroupFollowsEnabled();
    void eventsArriveAfterStoreAndBeforeSignals();
    void dataEventNamesTheFollowedTheme();
    void trackerBatchesColourNotifications();
    void trackerAnnouncesGivenChanges();
    void settingTheSameColourDoesNotNotify();
    void settingColoursInOneTracker();
    void basicThemeColoursComeFromThePalette_data();
    void basicThemeColoursComeFromThePalette();
    void basicThemeDisabledColoursComeFromTheDisabledGroup();
    void basicThemeFollowsPaletteChanges();
    void basicThemeFonts();
    void unitsDefaults();
    void unitsSettersNotifyOnlyOnChange();
};

void TestPlatformTheme::eventTypesAreRegistered()
{
    using namespace PlatformThemeEvents;
    // Custom event types must lie in the user range above QEvent::User and be pairwise distinct,
    // or the theme's event() could take one kind of change for another.
    QVERIFY(DataChangedEvent::type >= QEvent::User);
    QVERIFY(ColorSetChangedEvent::type >= QEvent::User);
    QVERIFY(ColorGroupChangedEvent::type >= QEvent::User);
    QVERIFY(DataChangedEvent::type != ColorSetChangedEvent::type);
    QVERIFY(ColorSetChangedEvent::type != ColorGroupChangedEvent::type);
    QVERIFY(DataChangedEvent::type != ColorGroupChangedEvent::type);
}

void TestPlatformTheme::typeNamesAreRegistered()
{
    // Compiled QML finds the colour sets by this name (the property itself is an int).
    const QMetaType colorSet = QMetaType::fromName("Tessaro::Platform::PlatformTheme::ColorSet");
    // Lookup by the fully qualified name; this fails unless the enum is registered with the
    // meta-type system under that name.
    QVERIFY(colorSet.isValid());
    QCOMPARE(colorSet, QMetaType::fromType<PlatformTheme::ColorSet>());
    // An enum declared inside a QObject class reports that class's meta-object, so the test
    // expects PlatformTheme's.
    QCOMPARE(colorSet.metaObject(), &PlatformTheme::staticMetaObject);
}

// The middle item never gets a theme, so the leaf must look past it to the root: inheritance
// follows the nearest ancestor that has a theme, not just the direct parent.
void TestPlatformTheme::childrenFollowTheNearestThemedAncestor()
{
    QQuickItem root;
    QQuickItem middle(&root); // never themed
    QQuickItem leaf(&middle);
    middle.setParentItem(&root);
    leaf.setParentItem(&middle);

    PlatformTheme *rootTheme = themeOf(&root);
    setColorSet(rootTheme, PlatformTheme::View);
    PlatformTheme *leafTheme = themeOf(&leaf);
    // The leaf's theme was made after the root's set was View and starts with it, so no change is
    // needed later to catch up.
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::View);

    QSignalSpy spy(leafTheme, &PlatformTheme::colorSetChanged);
    setColorSet(rootTheme, PlatformTheme::Header);
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::Header);
    // One change at the root, one signal at the leaf.
    QCOMPARE(spy.count(), 1);

    // The own set of an inheriting theme is kept, but the inherited one is in force.
    setColorSet(leafTheme, PlatformTheme::Tooltip);
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::Header);
    // The effective set stays Header, so the count stays 1: the signal reports the set in force,
    // not the stored own set.
    QCOMPARE(spy.count(), 1);
    setInherit(leafTheme, false);
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::Tooltip);
    // Turning inheritance off brings the kept Tooltip into force, and that is one more change of
    // the effective set.
    QCOMPARE(spy.count(), 2);
}

void TestPlatformTheme::inheritFalseKeepsTheOwnSet()
{
    QQuickItem root;
    QQuickItem child;
    QQuickItem grandChild;
    child.setParentItem(&root);
    grandChild.setParentItem(&child);
    setColorSet(themeOf(&root), PlatformTheme::View);
    PlatformTheme *childTheme = themeOf(&child);
    PlatformTheme *grandTheme = themeOf(&grandChild);

    QSignalSpy inheritSpy(childTheme, &PlatformTheme::inheritChanged);
    setColorSet(childTheme, PlatformTheme::Button);
    setInherit(childTheme, false);
    // Setting the same inherit value a second time must not signal again.
    QCOMPARE(inheritSpy.count(), 1);
    setInherit(childTheme, false);
    QCOMPARE(inheritSpy.count(), 1);
    QCOMPARE(childTheme->colorSet(), PlatformTheme::Button);
    // The grandchild inherits from the child even though the child does not inherit itself, so it
    // sees the child's own Button.
    QCOMPARE(grandTheme->colorSet(), PlatformTheme::Button);

    // The root's changes no longer reach through the non-inheriting child.
    setColorSet(themeOf(&root), PlatformTheme::Selection);
    // Selection stops at the non-inheriting child, so the grandchild keeps Button.
    QCOMPARE(grandTheme->colorSet(), PlatformTheme::Button);

    setInherit(childTheme, true);
    // The root's Selection was tracked while the child ignored it, so turning inheritance back on
    // brings it in at once, and it reaches the grandchild too.
    QCOMPARE(childTheme->colorSet(), PlatformTheme::Selection);
    QCOMPARE(grandTheme->colorSet(), PlatformTheme::Selection);
}

void TestPlatformTheme::anyIntIsKept()
{
    QQuickItem root;
    QQuickItem child;
    child.setParentItem(&root);
    PlatformTheme *theme = themeOf(&root);
    PlatformTheme *childTheme = themeOf(&child);
    // No clamping or validation: negatives, zero and values outside the enum are stored and passed
    // on as given. Each value differs from the one before, so every step is a real change.
    for (int set : {-1, 42, 5, -7, 0}) {
        setColorSet(theme, PlatformTheme::ColorSet(set));
        QCOMPARE(int(theme->colorSet()), set);
        QCOMPARE(int(childTheme->colorSet()), set);
    }
}

void TestPlatformTheme::reparentingAnItemFollowsTheNewParent()
{
    QQuickItem a;
    QQuickItem b;
    QQuickItem child;
    child.setParentItem(&a);
    setColorSet(themeOf(&a), PlatformTheme::View);
    setColorSet(themeOf(&b), PlatformTheme::Selection);
    PlatformTheme *childTheme = themeOf(&child);
    QCOMPARE(childTheme->colorSet(), PlatformTheme::View);

    QSignalSpy spy(childTheme, &PlatformTheme::colorSetChanged);
    // Moving the item re-resolves the followed theme: View to Selection, one signal.
    child.setParentItem(&b);
    QCOMPARE(childTheme->colorSet(), PlatformTheme::Selection);
    QCOMPARE(spy.count(), 1);

    // The old parent's changes no longer reach it.
    setColorSet(themeOf(&a), PlatformTheme::Tooltip);
    // A's change must not reach the child, so the link to the old parent has to be dropped on the
    // move, not merely overridden.
    QCOMPARE(childTheme->colorSet(), PlatformTheme::Selection);

    // Without any themed ancestor the own set is in force.
    setColorSet(childTheme, PlatformTheme::Header);
    // With no parent item and no themed ancestor, the child falls back to the Header it stored
    // while it was still inheriting Selection.
    child.setParentItem(nullptr);
    QCOMPARE(childTheme->colorSet(), PlatformTheme::Header);
}

void TestPlatformTheme::reparentingAnUnthemedAncestorIsSeen()
{
    QQuickItem a;
    QQuickItem b;
    QQuickItem middle;
    QQuickItem leaf;
    middle.setParentItem(&a);
    leaf.setParentItem(&middle);
    setColorSet(themeOf(&a), PlatformTheme::View);
    setColorSet(themeOf(&b), PlatformTheme::Tooltip);
    PlatformTheme *leafTheme = themeOf(&leaf);
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::View);

    // Only the unthemed middle moves; the leaf's theme has to notice a parent change two levels
    // up.
    middle.setParentItem(&b);
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::Tooltip);
}

void TestPlatformTheme::anUnthemedAncestorSharedByManyThemes()
{
    // One unthemed item above several themes: moving it moves them all, also after
    // some of them went away or stopped inheriting, and the item's own children
    // coming and going leave the others alone.
    QQuickItem a;
    QQuickItem b;
    setColorSet(themeOf(&a), PlatformTheme::View);
    setColorSet(themeOf(&b), PlatformTheme::Tooltip);
    QQuickItem middle;
    middle.setParentItem(&a);
    QList<QQuickItem *> leaves;
    QList<PlatformTheme *> themes;
    for (int i = 0; i < 4; ++i) {
        auto leaf = new QQuickItem;
        leaf->setParentItem(&middle);
        leaves.append(leaf);
        themes.append(themeOf(leaf));
        QCOMPARE(themes.last()->colorSet(), PlatformTheme::View);
    }
    // One move of the shared middle must update all four themes below it.
    middle.setParentItem(&b);
    for (PlatformTheme *theme : std::as_const(themes))
        QCOMPARE(theme->colorSet(), PlatformTheme::Tooltip);

    // Deleting the second leaf destroys its theme; the themes left are those of leaves 0, 2 and 3
    // (now positions 0, 1, 2), and the move below must not touch the destroyed one.
    delete leaves.takeAt(1);
    themes.removeAt(1);
    setColorSet(themes.at(0), PlatformTheme::Button);
    setInherit(themes.at(0), false);
    // Moving back to a: theme 0 keeps its own Button because it does not inherit, while themes 1
    // and 2 follow a's View.
    middle.setParentItem(&a);
    QCOMPARE(themes.at(0)->colorSet(), PlatformTheme::Button);
    QCOMPARE(themes.at(1)->colorSet(), PlatformTheme::View);
    QCOMPARE(themes.at(2)->colorSet(), PlatformTheme::View);

    // A leaf moved out of the middle no longer follows the middle's moves.
    leaves.at(2)->setParentItem(&a);
    // After the move of leaf 3, the middle is above only theme 0's and theme 1's leaves: theme 1
    // follows b's Tooltip, theme 2 stays with a's View.
    middle.setParentItem(&b);
    QCOMPARE(themes.at(1)->colorSet(), PlatformTheme::Tooltip);
    QCOMPARE(themes.at(2)->colorSet(), PlatformTheme::View);
    setInherit(themes.at(0), true);
    // Theme 0 went on watching the middle while not inheriting, so turning inheritance on brings
    // b's Tooltip in at once.
    QCOMPARE(themes.at(0)->colorSet(), PlatformTheme::Tooltip);

    // The middle going away first: the leaves below it are unparented with it and
    // fall back to their own sets; nothing is left watching it.
    for (QQuickItem *leaf : std::as_const(leaves)) {
        // These leaves were made with no QObject parent; giving them a as owner keeps them alive
        // when the middle's ancestors are deleted and frees them at the end.
        if (leaf->parentItem() == &middle)
            leaf->setParent(&a); // owned elsewhere, so they outlive the middle
    }
    auto doomed = new QQuickItem;
    doomed->setParentItem(&b);
    // The middle now sits under a heap item that is deleted next, so the chain leaf, middle,
    // doomed, b is cut from above.
    middle.setParentItem(doomed);
    QCOMPARE(themes.at(1)->colorSet(), PlatformTheme::Tooltip);
    // Only doomed is freed; the middle is a stack object, so deleting its parent item clears its
    // parentItem instead of destroying it.
    delete doomed;
    QCOMPARE(middle.parentItem(), nullptr);
    // With no themed ancestor and no own set, theme 1 falls back to Window, the set a theme has
    // before anything is set.
    QCOMPARE(themes.at(1)->colorSet(), PlatformTheme::Window);
    middle.setParentItem(&a);
    // The middle must still be watched after its parent went away: re-attaching it under a brings
    // a's View back to both inheriting themes.
    QCOMPARE(themes.at(1)->colorSet(), PlatformTheme::View);
    QCOMPARE(themes.at(0)->colorSet(), PlatformTheme::View);
}

void TestPlatformTheme::aLaterThemedAncestorIsAdopted()
{
    QQuickItem root;
    QQuickItem middle;
    QQuickItem leaf;
    middle.setParentItem(&root);
    leaf.setParentItem(&middle);
    setColorSet(themeOf(&root), PlatformTheme::View);
    PlatformTheme *leafTheme = themeOf(&leaf);
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::View);

    // A theme made on the middle after the leaf's: the leaf must switch to it as its nearest
    // themed ancestor.
    PlatformTheme *middleTheme = themeOf(&middle);
    setInherit(middleTheme, false);
    setColorSet(middleTheme, PlatformTheme::Button);
    // The middle stopped inheriting before its own set was given, so Button is in force at once
    // and reaches the leaf.
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::Button);
    setColorSet(themeOf(&root), PlatformTheme::Header);
    // The root's Header stops at the non-inheriting middle.
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::Button);
}

void TestPlatformTheme::destroyingAThemeHandsFollowersUp()
{
    QQuickItem root;
    QQuickItem middle;
    QQuickItem leaf;
    middle.setParentItem(&root);
    leaf.setParentItem(&middle);
    setColorSet(themeOf(&root), PlatformTheme::View);
    PlatformTheme *middleTheme = themeOf(&middle);
    setInherit(middleTheme, false);
    setColorSet(middleTheme, PlatformTheme::Button);
    PlatformTheme *leafTheme = themeOf(&leaf);
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::Button);

    // Deleting a theme while its item lives hands its followers on to the next themed ancestor,
    // here the root.
    delete middleTheme;
    // The root was set to View at the start, so the leaf falls back to View.
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::View);
    setColorSet(themeOf(&root), PlatformTheme::Tooltip);
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::Tooltip);

    // A whole subtree going away with its themes leaves nothing dangling.
    {
        // The sub-item is freed at the end of the block, and its child with it as a QObject child;
        // with them go the themes made on both, the sub one not inheriting.
        auto sub = std::make_unique<QQuickItem>();
        sub->setParentItem(&root);
        auto subChild = new QQuickItem(sub.get());
        subChild->setParentItem(sub.get());
        setInherit(themeOf(sub.get()), false);
        themeOf(subChild);
    }
    setColorSet(themeOf(&root), PlatformTheme::Selection);
    // The root's change must still reach the leaf after the subtree's themes are gone, with no
    // link left to them.
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::Selection);
}

// A plain QObject has no parent item, so its theme resolves the theme of its QObject parent
// instead.
void TestPlatformTheme::plainObjectsFollowTheirQObjectParent()
{
    QQuickItem a;
    QQuickItem b;
    setColorSet(themeOf(&a), PlatformTheme::View);
    setColorSet(themeOf(&b), PlatformTheme::Selection);
    QObject object(&a);
    PlatformTheme *theme = themeOf(&object);
    QCOMPARE(theme->colorSet(), PlatformTheme::View);
    // A plain object has no enabled state, so its group is Active.
    QCOMPARE(theme->colorGroup(), PlatformTheme::Active);

    // QObject tells a moved object nothing; the theme notices through the old parent
    // and looks again once the move is complete.
    object.setParent(&b);
    // QTRY_COMPARE keeps the event loop running until the value matches or it times out, because
    // the new parent is picked up later, not during setParent().
    QTRY_COMPARE(theme->colorSet(), PlatformTheme::Selection);
    setColorSet(themeOf(&b), PlatformTheme::Tooltip);
    // Once the move is done, the object follows b's later changes at once, without waiting.
    QCOMPARE(theme->colorSet(), PlatformTheme::Tooltip);
    object.setParent(&a);
    QTRY_COMPARE(theme->colorSet(), PlatformTheme::View);
    // Ends the test with the object unparented, so the theme also goes through losing its parent
    // with no new one.
    object.setParent(nullptr);
}

void TestPlatformTheme::colourGroupFollowsEnabled()
{
    QQuickItem root;
    QQuickItem child;
    child.setParentItem(&root);
    PlatformTheme *rootTheme = themeOf(&root);
    PlatformTheme *childTheme = themeOf(&child);
    QCOMPARE(rootTheme->colorGroup(), PlatformTheme::Active);
    QSignalSpy spy(childTheme, &PlatformTheme::colorGroupChanged);

    // Disabling an item disables its children in effect, so both themes move to Disabled.
    root.setEnabled(false);
    QCOMPARE(rootTheme->colorGroup(), PlatformTheme::Disabled);
    QCOMPARE(childTheme->colorGroup(), PlatformTheme::Disabled);
    // One enabled change, one group signal at the child.
    QCOMPARE(spy.count(), 1);
    root.setEnabled(true);
    QCOMPARE(childTheme->colorGroup(), PlatformTheme::Active);
    QCOMPARE(spy.count(), 2);

    // Made on a disabled item, a theme starts in the Disabled group.
    QQuickItem disabled;
    disabled.setEnabled(false);
    // A theme made on an already disabled item starts in the Disabled group, without waiting for a
    // later change.
    QCOMPARE(themeOf(&disabled)->colorGroup(), PlatformTheme::Disabled);
}

void TestPlatformTheme::eventsArriveAfterStoreAndBeforeSignals()
{
    using namespace PlatformThemeEvents;
    QQuickItem root;
    QQuickItem child;
    child.setParentItem(&root);
    setColorSet(themeOf(&root), PlatformTheme::View);
    // The recording theme is a direct child of the item, so any later themeOf(&child) returns it
    // instead of making a second theme.
    auto theme = new RecordingTheme(&child);
    QVERIFY(theme->seen.isEmpty()); // nothing is sent while the theme is being made

    // Causes exactly one event: old View, new Tooltip, with the new set already stored and no
    // colorSetChanged sent yet (count 0), then one signal after it.
    setColorSet(themeOf(&root), PlatformTheme::Tooltip);
    QCOMPARE(theme->seen.size(), 1);
    QCOMPARE(theme->seen[0].type, ColorSetChangedEvent::type);
    QCOMPARE(theme->seen[0].colorSetThen, int(PlatformTheme::Tooltip));
    QCOMPARE(theme->seen[0].colorSetSignalsThen, 0);
    QCOMPARE(theme->seen[0].oldValue, int(PlatformTheme::View));
    QCOMPARE(theme->seen[0].newValue, int(PlatformTheme::Tooltip));
    QCOMPARE(theme->colorSetSignals, 1);

    theme->seen.clear();
    // Disabling the child alone touches only the group: one group event, from Active to Disabled,
    // before the single colorGroupChanged.
    child.setEnabled(false);
    QCOMPARE(theme->seen.size(), 1);
    QCOMPARE(theme->seen[0].type, ColorGroupChangedEvent::type);
    QCOMPARE(theme->seen[0].colorGroupThen, int(PlatformTheme::Disabled));
    QCOMPARE(theme->seen[0].colorGroupSignalsThen, 0);
    QCOMPARE(theme->seen[0].oldValue, int(PlatformTheme::Active));
    QCOMPARE(theme->seen[0].newValue, int(PlatformTheme::Disabled));
    QCOMPARE(theme->colorGroupSignals, 1);

    // The same value again sends nothing.
    theme->seen.clear();
    setColorSet(themeOf(&root), PlatformTheme::Tooltip);
    // The child is already disabled and the root already Tooltip, so neither call must produce an
    // event.
    child.setEnabled(false);
    QVERIFY(theme->seen.isEmpty());
}

void TestPlatformTheme::dataEventNamesTheFollowedTheme()
{
    using namespace PlatformThemeEvents;
    QQuickItem a;
    QQuickItem b;
    QQuickItem child;
    child.setParentItem(&a);
    setColorSet(themeOf(&a), PlatformTheme::View);
    setColorSet(themeOf(&b), PlatformTheme::Button);
    auto theme = new RecordingTheme(&child);

    // Re-parenting sends two events: first the followed theme changes from a's (View) to b's
    // (Button), then the effective set changes.
    child.setParentItem(&b);
    QCOMPARE(theme->seen.size(), 2);
    QCOMPARE(theme->seen[0].type, DataChangedEvent::type);
    QCOMPARE(theme->seen[0].oldValue, int(PlatformTheme::View));
    QCOMPARE(theme->seen[0].newValue, int(PlatformTheme::Button));
    QCOMPARE(theme->seen[1].type, ColorSetChangedEvent::type);

    // No longer following anyone.
    theme->seen.clear();
    // Without inheritance nothing is followed, so the new value recorded for the data event is
    // -100.
    setInherit(theme, false);
    QVERIFY(!theme->seen.isEmpty());
    QCOMPARE(theme->seen[0].type, DataChangedEvent::type);
    QCOMPARE(theme->seen[0].newValue, -100);
}

void TestPlatformTheme::trackerBatchesColourNotifications()
{
    QQuickItem item;
    auto theme = new PlatformTheme(&item);
    QSignalSpy spy(theme, &PlatformTheme::colorsChanged);

    theme->setTextColor(Qt::red);
    theme->setBackgroundColor(Qt::blue);
    // Outside a tracker each setter notifies at once: two setters, two signals.
    QCOMPARE(spy.count(), 2);

    spy.clear();
    {
        PlatformThemeChangeTracker outer(theme);
        {
            PlatformThemeChangeTracker inner(theme);
            theme->setTextColor(Qt::green);
            theme->setHighlightColor(Qt::yellow);
        }
        // The inner tracker ending while the outer is alive sends nothing.
        QCOMPARE(spy.count(), 0);
        theme->setFocusColor(Qt::cyan);
        theme->setHoverColor(Qt::magenta);
        QCOMPARE(theme->textColor(), QColor(Qt::green)); // stored at once, only the signal waits
        QCOMPARE(spy.count(), 0);
    }
    // The outermost tracker ends, and four colour changes across two trackers give one signal.
    QCOMPARE(spy.count(), 1);

    // A tracker without changes notifies nothing.
    spy.clear();
    {
        PlatformThemeChangeTracker tracker(theme);
    }
    // An empty tracker sends nothing.
    QCOMPARE(spy.count(), 0);
}

void TestPlatformTheme::trackerAnnouncesGivenChanges()
{
    QQuickItem item;
    auto theme = new PlatformTheme(&item);
    QSignalSpy colors(theme, &PlatformTheme::colorsChanged);
    QSignalSpy sets(theme, &PlatformTheme::colorSetChanged);
    QSignalSpy fonts(theme, &PlatformTheme::defaultFontChanged);
    {
        // Flags given to the tracker are announced when it ends, even with no setter called: one
        // colorsChanged and one colorSetChanged, and nothing for fonts, which were not named.
        PlatformThemeChangeTracker tracker(theme, PlatformThemeChangeTracker::Color | PlatformThemeChangeTracker::ColorSet);
    }
    QCOMPARE(colors.count(), 1);
    QCOMPARE(sets.count(), 1);
    QCOMPARE(fonts.count(), 0);

    // A theme destroyed under a live tracker is left alone by it.
    {
        // The theme is deleted before the tracker's destructor runs; that destructor must then
        // send nothing and not touch the deleted theme.
        auto doomed = new PlatformTheme(&item);
        PlatformThemeChangeTracker tracker(doomed);
        doomed->setTextColor(Qt::red);
        delete doomed;
    }
}

void TestPlatformTheme::settingTheSameColourDoesNotNotify()
{
    QQuickItem item;
    auto theme = new PlatformTheme(&item);
    theme->setLinkColor(Qt::red);
    QSignalSpy spy(theme, &PlatformTheme::colorsChanged);
    // The same colour again is no change and sends no signal.
    theme->setLinkColor(Qt::red);
    QCOMPARE(spy.count(), 0);
}

namespace {
// The twenty colour roles, in the order a platform plug-in sets them.
struct ColorRole {
    // Member-function pointers: each role is set and read through the same pair.
    void (PlatformTheme::*set)(const QColor &);
    QColor (PlatformTheme::*get)() const;
};
// Shared by colorsOf and setColors, so a colour list's index i always means the same role; index
// 18 is hover and 19 focus.
const ColorRole colorRoles[] = {
    {&PlatformTheme::setTextColor, &PlatformTheme::textColor},
    {&PlatformTheme::setDisabledTextColor, &PlatformTheme::disabledTextColor},
    {&PlatformTheme::setHighlightedTextColor, &PlatformTheme::highlightedTextColor},
    {&PlatformTheme::setActiveTextColor, &PlatformTheme::activeTextColor},
    {&PlatformTheme::setLinkColor, &PlatformTheme::linkColor},
    {&PlatformTheme::setVisitedLinkColor, &PlatformTheme::visitedLinkColor},
    {&PlatformTheme::setNegativeTextColor, &PlatformTheme::negativeTextColor},
    {&PlatformTheme::setNeutralTextColor, &PlatformTheme::neutralTextColor},
    {&PlatformTheme::setPositiveTextColor, &PlatformTheme::positiveTextColor},
    {&PlatformTheme::setHighlightColor, &PlatformTheme::highlightColor},
    {&PlatformTheme::setBackgroundColor, &PlatformTheme::backgroundColor},
    {&PlatformTheme::setAlternateBackgroundColor, &PlatformTheme::alternateBackgroundColor},
    {&PlatformTheme::setActiveBackgroundColor, &PlatformTheme::activeBackgroundColor},
    {&PlatformTheme::setLinkBackgroundColor, &PlatformTheme::linkBackgroundColor},
    {&PlatformTheme::setVisitedLinkBackgroundColor, &PlatformTheme::visitedLinkBackgroundColor},
    {&PlatformTheme::setNegativeBackgroundColor, &PlatformTheme::negativeBackgroundColor},
    {&PlatformTheme::setNeutralBackgroundColor, &PlatformTheme::neutralBackgroundColor},
    {&PlatformTheme::setPositiveBackgroundColor, &PlatformTheme::positiveBackgroundColor},
    {&PlatformTheme::setHoverColor, &PlatformTheme::hoverColor},
    {&PlatformTheme::setFocusColor, &PlatformTheme::focusColor},
};

// Reads all twenty roles in table order, so the result can be compared whole against a list built
// for setColors.
QList<QColor> colorsOf(PlatformTheme *theme)
{
    QList<QColor> colors;
    for (const ColorRole &role : colorRoles)
        colors.append((theme->*role.get)());
    return colors;
}

// All twenty in one tracker, as a plug-in recolours a theme.
void setColors(PlatformTheme *theme, const QList<QColor> &colors)
{
    // One tracker around all the setters, so however many roles change, at most one colorsChanged
    // goes out when the function returns.
    PlatformThemeChangeTracker tracker(theme);
    // The role by name: GCC 12's array bounds check miscompiles a call through a member
    // pointer read from an indexed element (a wild index, then a crash).
    for (qsizetype i = 0; i < colors.size(); ++i) {
        // The colour list must hold at most twenty entries; entry i goes to role i.
        const ColorRole &role = colorRoles[i];
        (theme->*role.set)(colors.at(i));
    }
}
} // namespace

void TestPlatformTheme::settingColoursInOneTracker()
{
    QQuickItem item;
    auto theme = new PlatformTheme(&item);
    auto other = new PlatformTheme(&item);
    QSignalSpy spy(theme, &PlatformTheme::colorsChanged);
    QSignalSpy otherSpy(other, &PlatformTheme::colorsChanged);

    // Nothing valid over nothing set is no change.
    setColors(theme, QList<QColor>(20));
    QCOMPARE(spy.count(), 0);

    QList<QColor> colors;
    // Twenty distinct colours, red rising by ten per role: entry 3 is rgb(30, 225, 3). A role that
    // stored another's colour would therefore fail the comparison.
    for (int i = 0; i < 20; ++i)
        colors.append(QColor::fromRgb(i * 10, 255 - i * 10, i));
    {
        PlatformThemeChangeTracker tracker(theme);
        for (int i = 0; i < 20; ++i) {
            const ColorRole &role = colorRoles[i];
            (theme->*role.set)(colors.at(i));
            // Read back at once (a plug-in may derive one colour from those it has just set),
            // but notified only when the tracker ends.
            QCOMPARE((theme->*role.get)(), colors.at(i));
        }
        QCOMPARE(spy.count(), 0);
    }
    // Twenty changes in one tracker give one signal.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(colorsOf(theme), colors);
    // The second theme on the same item is recoloured separately and sends its own single signal.
    setColors(other, colors);
    QCOMPARE(otherSpy.count(), 1);
    QCOMPARE(colorsOf(other), colors);

    // The same colours again are no change.
    setColors(theme, colors);
    // Every role already holds its colour, so the count stays at 1.
    QCOMPARE(spy.count(), 1);

    // One colour that differs, the last, is a change of that colour alone.
    QList<QColor> changed = colors;
    // The last role is focus, so only the focus colour changes, and that still gives one signal
    // for the tracker.
    changed.back() = Qt::red;
    setColors(theme, changed);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(colorsOf(theme), changed);

    // A setter on its own notifies at once and changes its own theme only, not another
    // holding the same colours.
    setColors(theme, colors);
    // Restoring all twenty is again one change, bringing the count to 3.
    QCOMPARE(spy.count(), 3);
    theme->setTextColor(Qt::blue);
    // A setter outside a tracker notifies at once.
    QCOMPARE(spy.count(), 4);
    QCOMPARE(theme->textColor(), QColor(Qt::blue));
    // The other theme holds the same colours but is a separate object: the text colour change does
    // not reach it.
    QCOMPARE(colorsOf(other), colors);
    QCOMPARE(otherSpy.count(), 1);

    // Roles left unset in a tracker keep their colours.
    {
        PlatformThemeChangeTracker tracker(theme);
        theme->setFocusColor(Qt::green);
    }
    // One change in the tracker, one signal; text keeps the blue it had before.
    QCOMPARE(spy.count(), 5);
    QCOMPARE(theme->textColor(), QColor(Qt::blue));
    QCOMPARE(theme->focusColor(), QColor(Qt::green));

    // Nested trackers notify once, when the outermost ends; a colour set and set back
    // within them is no change.
    {
        PlatformThemeChangeTracker outer(theme);
        {
            PlatformThemeChangeTracker inner(theme);
            theme->setHoverColor(Qt::yellow);
        }
        QCOMPARE(spy.count(), 5);
        QCOMPARE(theme->hoverColor(), QColor(Qt::yellow));
        // Entry 18 is the hover colour the theme held before yellow, so by the time the outer
        // tracker ends there is no net change and no signal.
        theme->setHoverColor(colors.at(18));
    }
    QCOMPARE(spy.count(), 5);

    // A theme destroyed while its tracker lives leaves the tracker nothing to do.
    {
        auto doomed = new PlatformTheme(&item);
        PlatformThemeChangeTracker tracker(doomed);
        doomed->setTextColor(Qt::magenta);
        delete doomed;
    }
    // Deleting a theme under its tracker leaves the other theme on the same item as it was.
    QCOMPARE(colorsOf(other), colors);
}

void TestPlatformTheme::basicThemeColoursComeFromThePalette_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("text");
    // Each set maps to a background and a text role of the application palette.
    QTest::newRow("View") << int(PlatformTheme::View) << int(QPalette::Base) << int(QPalette::Text);
    QTest::newRow("Window") << int(PlatformTheme::Window) << int(QPalette::Window) << int(QPalette::WindowText);
    QTest::newRow("Button") << int(PlatformTheme::Button) << int(QPalette::Button) << int(QPalette::ButtonText);
    QTest::newRow("Selection") << int(PlatformTheme::Selection) << int(QPalette::Highlight) << int(QPalette::HighlightedText);
    QTest::newRow("Tooltip") << int(PlatformTheme::Tooltip) << int(QPalette::ToolTipBase) << int(QPalette::ToolTipText);
    // Header and unknown sets such as -1 both fall back to the Window roles.
    QTest::newRow("Header") << int(PlatformTheme::Header) << int(QPalette::Window) << int(QPalette::WindowText);
    QTest::newRow("unknown -1") << -1 << int(QPalette::Window) << int(QPalette::WindowText);
}

void TestPlatformTheme::basicThemeColoursComeFromThePalette()
{
    QFETCH(int, set);
    QFETCH(int, background);
    QFETCH(int, text);
    QQuickItem item;
    PlatformTheme *theme = themeOf(&item);
    QSignalSpy spy(theme, &PlatformTheme::colorsChanged);
    // Window is the starting set, so that row changes nothing and sends no signal; every other row
    // changes the set once.
    setColorSet(theme, PlatformTheme::ColorSet(set));
    const QPalette palette = QGuiApplication::palette();
    // Colours come from the Active group because a fresh item is enabled.
    QCOMPARE(theme->backgroundColor(), palette.color(QPalette::Active, QPalette::ColorRole(background)));
    QCOMPARE(theme->textColor(), palette.color(QPalette::Active, QPalette::ColorRole(text)));
    // The disabled text colour is the set's own text role taken from the Disabled group.
    QCOMPARE(theme->disabledTextColor(), palette.color(QPalette::Disabled, QPalette::ColorRole(text)));
    QCOMPARE(theme->highlightColor(), palette.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(theme->highlightedTextColor(), palette.color(QPalette::Active, QPalette::HighlightedText));
    QCOMPARE(theme->linkColor(), palette.color(QPalette::Active, QPalette::Link));
    // Focus and alternate background are only checked for being valid, since they are not read
    // from one palette role here.
    QVERIFY(theme->focusColor().isValid());
    QVERIFY(theme->alternateBackgroundColor().isValid());
    // One change of set, one notification, however many colours changed.
    QVERIFY(spy.count() <= 1);
}

void TestPlatformTheme::basicThemeDisabledColoursComeFromTheDisabledGroup()
{
    QQuickItem item;
    PlatformTheme *theme = themeOf(&item);
    setColorSet(theme, PlatformTheme::View);
    QSignalSpy spy(theme, &PlatformTheme::colorsChanged);
    // Disabling the item switches the theme to the Disabled group, and the colours are read from
    // that group of the palette.
    item.setEnabled(false);
    const QPalette palette = QGuiApplication::palette();
    QCOMPARE(theme->backgroundColor(), palette.color(QPalette::Disabled, QPalette::Base));
    QCOMPARE(theme->textColor(), palette.color(QPalette::Disabled, QPalette::Text));
    QCOMPARE(theme->highlightColor(), palette.color(QPalette::Disabled, QPalette::Highlight));
    // At most one notification for the whole group change, not one per colour.
    QVERIFY(spy.count() <= 1);
}

void TestPlatformTheme::basicThemeFollowsPaletteChanges()
{
    QQuickItem item;
    PlatformTheme *theme = themeOf(&item);
    setColorSet(theme, PlatformTheme::View);
    const QPalette original = QGuiApplication::palette();
    QSignalSpy spy(theme, &PlatformTheme::colorsChanged);

    QPalette palette = original;
    palette.setColor(QPalette::All, QPalette::Base, QColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::All, QPalette::Text, QColor(0xfe, 0xdc, 0xba));
    // Set for all groups, so the Active colours checked below are the new ones.
    QGuiApplication::setPalette(palette);
    QCOMPARE(theme->backgroundColor(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(theme->textColor(), QColor(0xfe, 0xdc, 0xba));
    // The theme follows a palette change at once, with one signal for both colours.
    QCOMPARE(spy.count(), 1);

    // Puts back the palette, which belongs to the whole application and is shared with the other
    // test slots.
    QGuiApplication::setPalette(original);
    QCOMPARE(theme->backgroundColor(), original.color(QPalette::Active, QPalette::Base));
}

void TestPlatformTheme::basicThemeFonts()
{
    QQuickItem item;
    PlatformTheme *theme = themeOf(&item);
    // Fonts come from the application font and the font database, with no plug-in setting them.
    QCOMPARE(theme->defaultFont(), QGuiApplication::font());
    QCOMPARE(theme->smallFont(), QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
    QCOMPARE(theme->fixedWidthFont(), QFontDatabase::systemFont(QFontDatabase::FixedFont));

    const QFont original = QGuiApplication::font();
    QSignalSpy spy(theme, &PlatformTheme::defaultFontChanged);
    QFont bigger = original;
    // Five points larger than the original, so the font really differs.
    bigger.setPointSize(original.pointSize() + 5);
    QGuiApplication::setFont(bigger);
    QCOMPARE(theme->defaultFont(), bigger);
    // Changing the application font makes the theme update defaultFont and send one signal.
    QCOMPARE(spy.count(), 1);
    // Restores the shared application font for the test slots that follow.
    QGuiApplication::setFont(original);
    QCOMPARE(theme->defaultFont(), original);
}

void TestPlatformTheme::unitsDefaults()
{
    Units units;
    // The grid unit is derived from the font, so its value varies; only two rules are checked: it
    // is even and at least one line of text high.
    QCOMPARE(units.gridUnit() % 2, 0);
    QVERIFY(units.gridUnit() >= QFontMetrics(QGuiApplication::font()).height());
    QCOMPARE(units.smallSpacing(), 4);
    QCOMPARE(units.mediumSpacing(), 6);
    QCOMPARE(units.largeSpacing(), 8);
    QCOMPARE(units.veryShortDuration(), 50);
    QCOMPARE(units.shortDuration(), 100);
    QCOMPARE(units.longDuration(), 200);
    QCOMPARE(units.veryLongDuration(), 400);
    QCOMPARE(units.cornerRadius(), 5);
    QCOMPARE(units.toolTipDelay(), 700);
    QCOMPARE(units.iconSizes()->small(), 16);
    QCOMPARE(units.iconSizes()->smallMedium(), 22);
    QCOMPARE(units.iconSizes()->medium(), 32);
    QCOMPARE(units.iconSizes()->large(), 48);
    QCOMPARE(units.iconSizes()->huge(), 64);
    QCOMPARE(units.iconSizes()->enormous(), 128);
    QCOMPARE(units.iconSizes()->sizeForLabels(), 16);

    // Without a plug-in the shared units are the base ones.
    QVERIFY(unitsInstance());
    // The shared instance is made once; two calls return the same object.
    QCOMPARE(unitsInstance(), unitsInstance());
    QCOMPARE(unitsInstance()->mediumSpacing(), 6);
}

void TestPlatformTheme::unitsSettersNotifyOnlyOnChange()
{
    Units units;
    QSignalSpy grid(&units, &Units::gridUnitChanged);
    QSignalSpy small(&units, &Units::smallSpacingChanged);
    QSignalSpy large(&units, &Units::largeSpacingChanged);
    QSignalSpy veryShort(&units, &Units::veryShortDurationChanged);
    QSignalSpy shortD(&units, &Units::shortDurationChanged);
    QSignalSpy longD(&units, &Units::longDurationChanged);
    QSignalSpy veryLong(&units, &Units::veryLongDurationChanged);

    // Setting the current values again sends no signal, including the grid unit, whose default
    // depends on the font.
    units.setGridUnit(units.gridUnit());
    units.setSmallSpacing(4);
    units.setLargeSpacing(8);
    units.setVeryShortDuration(50);
    units.setShortDuration(100);
    units.setLongDuration(200);
    units.setVeryLongDuration(400);
    for (QSignalSpy *spy : {&grid, &small, &large, &veryShort, &shortD, &longD, &veryLong})
        QCOMPARE(spy->count(), 0);

    // Every value differs from its default, so each setter signals once; a negative grid unit of
    // -4 and zero durations are stored as given, with no clamping.
    units.setGridUnit(-4);
    units.setSmallSpacing(3);
    units.setLargeSpacing(9);
    units.setVeryShortDuration(0);
    units.setShortDuration(1);
    units.setLongDuration(2);
    units.setVeryLongDuration(3);
    for (QSignalSpy *spy : {&grid, &small, &large, &veryShort, &shortD, &longD, &veryLong})
        QCOMPARE(spy->count(), 1);
    QCOMPARE(units.gridUnit(), -4);
    QCOMPARE(units.smallSpacing(), 3);
    QCOMPARE(units.largeSpacing(), 9);
    QCOMPARE(units.veryShortDuration(), 0);
    QCOMPARE(units.shortDuration(), 1);
    QCOMPARE(units.longDuration(), 2);
    QCOMPARE(units.veryLongDuration(), 3);
}

// QTEST_MAIN builds the application object before the slots run; the palette and font tests read
// and change it.
QTEST_MAIN(TestPlatformTheme)
#include "tst_platformtheme.moc"
