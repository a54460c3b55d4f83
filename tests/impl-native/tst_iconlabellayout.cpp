// What the QML tests cannot reach: the layout between creation and
// completion, its meta-object, and the module's type registrations. Goes
// through the built module, so only the property system is used.

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// Exercises the IconLabelLayout type of the built QML module from C++, reaching it only through
// QML components, properties, invokeMethod and the meta-object. fakeItems is the shared document.
// Its icon and label components are plain Items declaring the properties the layout writes, so
// values can be read back without real icon or text rendering. Its fixed sizes (icon 16 by 16,
// label 40 by 20, spacing 4) give the numbers the tests expect. child fetches the items the layout
// makes by object name. Each test builds its own engine and component, so no layout state is
// carried between slots.
const QByteArray fakeItems = R"(
    import QtQuick
    import org.quarn.solvane.impl
    IconLabelLayout {
        iconComponent: Item {
            objectName: "fakeIcon"
            property string source
            property color color
            property bool cache
            property bool firstLayoutCompleted
        }
        labelComponent: Item {
            property string text
            property bool firstLayoutCompleted
            implicitWidth: 40
            implicitHeight: 20
        }
        icon.name: "edit-copy"
        icon.width: 16
        icon.height: 16
        text: "Text"
        spacing: 4
    }
)";

// Searching direct children only keeps an item of the same name deeper in the tree from being
// returned.
QQuickItem *child(QObject *layout, const char *name)
{
    return layout->findChild<QQuickItem *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestIconLabelLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void beforeCompletion()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(fakeItems, QUrl::fromLocalFile(QStringLiteral("/virtual/layout.qml")));
        // beginCreate stops before componentComplete, leaving the layout in the state between
        // creation and completion that this test inspects.
        QObject *object = component.beginCreate(engine.rootContext());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Taken into a unique_ptr before the checks so that a failing QVERIFY, which returns
        // early, still deletes the object.
        std::unique_ptr<QObject> owner(object);
        auto *layout = qobject_cast<QQuickItem *>(object);
        QVERIFY(layout);

        // Items are made as soon as they are needed, completion or not...
        QQuickItem *icon = child(layout, "iconItem");
        QQuickItem *label = child(layout, "labelItem");
        QVERIFY(icon);
        QVERIFY(label);
        QCOMPARE(icon->parentItem(), layout);
        // Both the visual parent and the QObject parent are the layout, which destroyedWithLayout
        // relies on.
        QCOMPARE(icon->parent(), layout);
        // The icon's implicit width already follows icon.width before completion.
        QCOMPARE(icon->implicitWidth(), 16.0);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Text"));

        // ...a geometry change keeps the available size current...
        QSignalSpy availableSpy(layout, SIGNAL(availableWidthChanged()));
        // One resize gives exactly one availableWidthChanged; fakeItems sets no padding, so the
        // available size equals the item size.
        layout->setSize({100, 30});
        QCOMPARE(availableSpy.count(), 1);
        QCOMPARE(layout->property("availableWidth").toReal(), 100.0);
        QCOMPARE(layout->property("availableHeight").toReal(), 30.0);

        // ...but nothing is sized or placed yet.
        QCOMPARE(layout->implicitWidth(), 0.0);
        QCOMPARE(layout->property("iconRect").toRectF(), QRectF());
        QCOMPARE(layout->property("labelRect").toRectF(), QRectF());
        QCOMPARE(label->position(), QPointF());
        QCOMPARE(icon->property("firstLayoutCompleted").toBool(), false);
        // Even an explicit relayout places nothing before completion.
        QMetaObject::invokeMethod(layout, "relayout");
        QCOMPARE(layout->implicitWidth(), 0.0);

        // Completion runs the first layout. Implicit width 16 + 4 + 40 = 60, height the larger of
        // 16 and 20. In the 100 by 30 box the 60 wide content starts at (100 - 60) / 2 = 20, so
        // the icon is at x 20 and the label at 20 + 16 + 4 = 40. Vertically the icon sits at (30 -
        // 16) / 2 = 7 and the label at (30 - 20) / 2 = 5.
        component.completeCreate();
        QCOMPARE(layout->implicitWidth(), 60.0);
        QCOMPARE(layout->implicitHeight(), 20.0);
        QCOMPARE(layout->property("iconRect").toRectF(), QRectF(20, 7, 16, 16));
        QCOMPARE(layout->property("labelRect").toRectF(), QRectF(40, 5, 40, 20));
        QCOMPARE(label->position(), QPointF(40, 5));
        QCOMPARE(icon->property("firstLayoutCompleted").toBool(), true);
        QCOMPARE(label->property("firstLayoutCompleted").toBool(), true);
        // The baseline offset matches the label's y of 5.
        QCOMPARE(layout->baselineOffset(), 5.0);
    }

    void relayoutFollowsItemSizes()
    {
        // The layout does not watch its items; relayout() picks up their sizes.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(fakeItems, QUrl::fromLocalFile(QStringLiteral("/virtual/layout.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *layout = qobject_cast<QQuickItem *>(object.get());
        QQuickItem *label = child(layout, "labelItem");
        // 50.5 rather than a whole number: the relayout below shows it enters the implicit width
        // as 51.
        label->setImplicitWidth(50.5);
        // Still 60 right after the change, because nothing connects the layout to the label's
        // size.
        QCOMPARE(layout->implicitWidth(), 60.0);
        QSignalSpy spy(layout, SIGNAL(implicitWidthChanged()));
        // invokeMethod returns false when no such invokable exists, so this also checks that
        // relayout is callable by name.
        QVERIFY(QMetaObject::invokeMethod(layout, "relayout"));
        QCOMPARE(spy.count(), 1);
        // Icon 16, spacing 4 and label 51.
        QCOMPARE(layout->implicitWidth(), 16 + 4 + 51.0);
    }

    void destroyedWithLayout()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(fakeItems, QUrl::fromLocalFile(QStringLiteral("/virtual/layout.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(object);
        QPointer<QQuickItem> icon = child(object.get(), "iconItem");
        QPointer<QQuickItem> label = child(object.get(), "labelItem");
        QVERIFY(icon && label);
        // Deleting the layout must take both items with it; each QPointer turns null once its
        // object is gone.
        object.reset();
        QVERIFY(!icon);
        QVERIFY(!label);
    }

    void removedItemIsDeletedLater()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(fakeItems, QUrl::fromLocalFile(QStringLiteral("/virtual/layout.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(object);
        QPointer<QQuickItem> label = child(object.get(), "labelItem");
        // An empty text takes the label out at once, hidden and without a parent item, but it is
        // deleted only through deleteLater.
        object->setProperty("text", QString());
        QVERIFY(label);
        QVERIFY(!label->isVisible());
        QCOMPARE(label->parentItem(), nullptr);
        QVERIFY(!qobject_cast<QQuickItem *>(object.get())->childItems().contains(label.data()));
        // Delivers the pending deferred deletes, which is where the removed label is finally
        // destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!label);
    }

    void requiredComponents()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Only labelComponent is given, so creation must fail with an error that names the missing
        // required iconComponent.
        component.setData("import QtQuick\nimport org.quarn.solvane.impl\nIconLabelLayout { labelComponent: Item {} }",
                          QUrl::fromLocalFile(QStringLiteral("/virtual/missing.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(!object);
        QVERIFY2(component.errorString().contains(QLatin1String("iconComponent")), qPrintable(component.errorString()));
    }

    void metaObject()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(fakeItems, QUrl::fromLocalFile(QStringLiteral("/virtual/layout.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(object);
        const QMetaObject *mo = object->metaObject();
        // The created object's meta-object can be a subclass made by QML, so the C++ class is
        // found by walking up the chain by name.
        while (mo && qstrcmp(mo->className(), "IconLabelLayout") != 0)
            mo = mo->superClass();
        QVERIFY(mo);

        // Each entry gives name, writability, FINAL and notify signal name, nullptr meaning no
        // notify signal; entries are matched by index from propertyOffset, so their order is the
        // declaration order.
        struct Expected { const char *name; bool writable; bool final; const char *notify; };
        const Expected properties[] = {
            {"iconComponent", true, true, nullptr},
            {"labelComponent", true, true, nullptr},
            {"hasIcon", false, true, "hasIconChanged"},
            {"hasLabel", false, true, "hasLabelChanged"},
            {"icon", true, true, "iconChanged"},
            {"text", true, false, "textChanged"},
            {"font", true, false, "fontChanged"},
            {"color", true, false, "colorChanged"},
            {"iconRect", false, true, "iconRectChanged"},
            {"labelRect", false, true, "labelRectChanged"},
            {"availableWidth", false, true, "availableWidthChanged"},
            {"availableHeight", false, true, "availableHeightChanged"},
            {"spacing", true, true, "spacingChanged"},
            {"leftPadding", true, true, "leftPaddingChanged"},
            {"rightPadding", true, true, "rightPaddingChanged"},
            {"topPadding", true, true, "topPaddingChanged"},
            {"bottomPadding", true, true, "bottomPaddingChanged"},
            {"mirrored", true, true, "mirroredChanged"},
            {"alignment", true, true, "alignmentChanged"},
            {"display", true, true, "displayChanged"},
            {"iconOnly", false, true, "iconOnlyChanged"},
            {"textOnly", false, true, "textOnlyChanged"},
            {"textBesideIcon", false, true, "textBesideIconChanged"},
            {"textUnderIcon", false, true, "textUnderIconChanged"},
            {"wideLeftPadding", false, true, "wideLeftPaddingChanged"},
            {"wideRightPadding", false, true, "hasLabelChanged"},
        };
        // Counting from propertyOffset covers only the properties the class declares itself, not
        // those it inherits.
        QCOMPARE(mo->propertyCount() - mo->propertyOffset(), int(std::size(properties)));
        for (int i = 0; i < int(std::size(properties)); ++i) {
            const QMetaProperty p = mo->property(mo->propertyOffset() + i);
            const Expected &e = properties[i];
            QCOMPARE(p.name(), e.name);
            QCOMPARE(p.isWritable(), e.writable);
            QCOMPARE(p.isFinal(), e.final);
            // Only the first two entries, iconComponent and labelComponent, are required.
            QCOMPARE(p.isRequired(), i < 2);
            if (e.notify)
                QCOMPARE(p.notifySignal().name(), QByteArray(e.notify));
            else
                QVERIFY(!p.hasNotifySignal());
        }
        // The metatype name is checked in full, namespace included.
        QCOMPARE(mo->property(mo->indexOfProperty("icon")).metaType().name(), "Solvane::QQuickIcon");

        // Methods are compared in declaration order from methodOffset: the notify signals with
        // their argument types, then relayout.
        const char *signalOrder[] = {
            "iconComponentChanged()", "labelComponentChanged()", "hasIconChanged()", "hasLabelChanged()",
            "iconChanged()", "textChanged(QString)", "fontChanged(QFont)", "colorChanged()", "iconRectChanged()",
            "labelRectChanged()", "availableWidthChanged()", "availableHeightChanged()", "spacingChanged()",
            "topPaddingChanged()", "leftPaddingChanged()", "rightPaddingChanged()", "bottomPaddingChanged()",
            "mirroredChanged()", "alignmentChanged()", "displayChanged()", "iconOnlyChanged()", "textOnlyChanged()",
            "textBesideIconChanged()", "textUnderIconChanged()", "wideLeftPaddingChanged()", "relayout()",
        };
        QCOMPARE(mo->methodCount() - mo->methodOffset(), int(std::size(signalOrder)));
        for (int i = 0; i < int(std::size(signalOrder)); ++i)
            QCOMPARE(mo->method(mo->methodOffset() + i).methodSignature(), QByteArray(signalOrder[i]));
        // relayout must be a slot, not merely an invokable method.
        QCOMPARE(mo->method(mo->indexOfMethod("relayout()")).methodType(), QMetaMethod::Slot);

        // The Display enum has exactly four keys with values 0 to 3.
        const QMetaEnum display = mo->enumerator(mo->indexOfEnumerator("Display"));
        QCOMPARE(display.keyCount(), 4);
        QCOMPARE(display.keyToValue("IconOnly"), 0);
        QCOMPARE(display.keyToValue("TextOnly"), 1);
        QCOMPARE(display.keyToValue("TextBesideIcon"), 2);
        QCOMPARE(display.keyToValue("TextUnderIcon"), 3);
    }

    void registeredTypes_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("creatable");
        const QByteArray head = "import QtQuick\nimport org.quarn.solvane.impl ";
        // Each type is tried at both listed import versions; the creatable flag says whether the
        // import must expose it.
        for (const char *version : {"254.0", "254.254"}) {
            QTest::addRow("SolvaneDial %s", version) << head + version + "\nSolvaneDial {}" << true;
            QTest::addRow("PaintedSymbol %s", version) << head + version + "\nPaintedSymbol {}" << true;
            QTest::addRow("IconLabelLayout %s", version)
                << head + version + "\nIconLabelLayout { iconComponent: null; labelComponent: null }" << true;
            // PaintedSymbolItem and QQuickIcon must not be reachable by name from this import.
            QTest::addRow("PaintedSymbolItem %s", version) << head + version + "\nPaintedSymbolItem {}" << false;
            QTest::addRow("QQuickIcon %s", version) << head + version + "\nQQuickIcon {}" << false;
        }
    }

    void registeredTypes()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, creatable);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(document, QUrl::fromLocalFile(QStringLiteral("/virtual/types.qml")));
        // For a type that is not exposed, the document already fails at setData with an error
        // containing 'is not a type'.
        if (!creatable) {
            QVERIFY(component.isError());
            QVERIFY2(component.errorString().contains(QLatin1String("is not a type")), qPrintable(component.errorString()));
            return;
        }
        // An exposed type must also create without error.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }
};

QTEST_MAIN(TestIconLabelLayout)

#include "tst_iconlabellayout.moc"
