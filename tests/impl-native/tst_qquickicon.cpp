/*
 * Checks the QQuickIcon gadget as a plain value type using Qt Test. The tests cover its defaults,
 * its six meta-properties, and the resolve mask that records which members were assigned. They
 * also check that equality compares member values and ignores the mask, that copies detach on both
 * set and reset, and how isEmpty and nameOrSource follow from the name and source. Several tests
 * read, write and reset members through QMetaProperty on the gadget rather than through the typed
 * setters.
 */
#include "qquickicon.h"

#include <QMetaProperty>
#include <QMetaType>
#include <QTest>

using Solvane::QQuickIcon;

class TestQQuickIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        const QQuickIcon icon;
        QVERIFY(icon.isEmpty());
        QCOMPARE(icon.name(), QString());
        QCOMPARE(icon.source(), QUrl());
        QCOMPARE(icon.width(), 0);
        QCOMPARE(icon.height(), 0);
        // The default colour is Qt::transparent rather than a default-constructed QColor, so the
        // next check that the colour is valid also passes.
        QCOMPARE(icon.color(), QColor(Qt::transparent));
        QVERIFY(icon.color().isValid());
        QCOMPARE(icon.cache(), true);
        QCOMPARE(icon.resolveMask(), 0u);
        QCOMPARE(icon.nameOrSource(), QString());
    }

    void metaObject()
    {
        const QMetaObject &mo = QQuickIcon::staticMetaObject;
        // Property indices start at the first declared member, so this array must list the names
        // in declaration order.
        const char *names[] = {"name", "source", "width", "height", "color", "cache"};
        // A count of exactly 6 also proves that no further properties come from anywhere else in
        // the meta-object.
        QCOMPARE(mo.propertyCount(), 6);
        for (int i = 0; i < 6; ++i) {
            const QMetaProperty property = mo.property(i);
            QCOMPARE(property.name(), names[i]);
            QVERIFY(property.isReadable());
            QVERIFY(property.isWritable());
            QVERIFY(property.isResettable());
            QVERIFY(property.isFinal());
            // A gadget cannot declare signals, so no property can have a notify signal.
            QVERIFY(!property.hasNotifySignal());
        }
        // The registered meta-type name keeps its namespace qualifier.
        QCOMPARE(QMetaType::fromType<QQuickIcon>().name(), "Solvane::QQuickIcon");
    }

    // Each member: the bit it owns, a value to set, and its default.
    void members_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<uint>("bit");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("defaultValue");
        // Each member owns one bit, in declaration order from name at 0x01 to cache at 0x20.
        QTest::newRow("name") << QByteArray("name") << 0x01u << QVariant(QStringLiteral("edit-copy")) << QVariant(QString());
        QTest::newRow("source") << QByteArray("source") << 0x02u << QVariant(QUrl(QStringLiteral("qrc:/a.png"))) << QVariant(QUrl());
        QTest::newRow("width") << QByteArray("width") << 0x04u << QVariant(16) << QVariant(0);
        QTest::newRow("height") << QByteArray("height") << 0x08u << QVariant(22) << QVariant(0);
        QTest::newRow("color") << QByteArray("color") << 0x10u << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::transparent));
        QTest::newRow("cache") << QByteArray("cache") << 0x20u << QVariant(false) << QVariant(true);
    }

    void members()
    {
        QFETCH(QByteArray, property);
        QFETCH(uint, bit);
        QFETCH(QVariant, value);
        QFETCH(QVariant, defaultValue);

        const QMetaObject &mo = QQuickIcon::staticMetaObject;
        const QMetaProperty p = mo.property(mo.indexOfProperty(property.constData()));

        QQuickIcon icon;
        // The first assignment marks the member even when it equals the default.
        p.writeOnGadget(&icon, defaultValue);
        // For example, in the width row, writing 0 leaves the value unchanged but still sets the
        // mask to 0x04.
        QCOMPARE(icon.resolveMask(), bit);
        QCOMPARE(p.readOnGadget(&icon), defaultValue);

        p.writeOnGadget(&icon, value);
        QCOMPARE(p.readOnGadget(&icon), value);
        QCOMPARE(icon.resolveMask(), bit);
        // Every row's value differs from its default, so the icon no longer equals a
        // default-constructed one.
        QVERIFY(icon != QQuickIcon());

        // A reset restores the default and clears the bit.
        p.resetOnGadget(&icon);
        QCOMPARE(p.readOnGadget(&icon), defaultValue);
        QCOMPARE(icon.resolveMask(), 0u);
        // Equality holds here because the values match the defaults; the previous check shows that
        // the mask was cleared as well.
        QVERIFY(icon == QQuickIcon());
    }

    void emptyNameStillMarks()
    {
        QQuickIcon icon;
        icon.setName(QString());
        // Setting a null name still sets bit 0x01, while the icon stays empty because it has no
        // name or source.
        QCOMPARE(icon.resolveMask(), 0x01u);
        QVERIFY(icon.isEmpty());
        icon.resetName();
        QCOMPARE(icon.resolveMask(), 0u);
    }

    void equalityIgnoresMask()
    {
        QQuickIcon a;
        QQuickIcon b;
        b.setWidth(0);
        b.setCache(true);
        // b's mask is 0x04 | 0x20 = 0x24 and a's mask is 0, yet both icons hold only default
        // values.
        QVERIFY(a.resolveMask() != b.resolveMask());
        QVERIFY(a == b);
        QVERIFY(!(a != b));

        b.setColor(QColor(1, 2, 3));
        QVERIFY(a != b);
        QVERIFY(!(a == b));

        // Equal through the meta-type too, which is what a QML write compares with.
        a.setColor(QColor(1, 2, 3));
        QVERIFY(QMetaType::fromType<QQuickIcon>().equals(&a, &b));
    }

    void equalityPerMember_data()
    {
        QTest::addColumn<QQuickIcon>("other");
        QQuickIcon icon;
        icon.setName(QStringLiteral("x"));
        QTest::newRow("name") << icon;
        icon = QQuickIcon();
        icon.setSource(QUrl(QStringLiteral("file:///x.png")));
        QTest::newRow("source") << icon;
        icon = QQuickIcon();
        icon.setWidth(1);
        QTest::newRow("width") << icon;
        icon = QQuickIcon();
        icon.setHeight(1);
        QTest::newRow("height") << icon;
        icon = QQuickIcon();
        // QColor compares every channel, so white with alpha 0 differs from Qt::transparent.
        icon.setColor(QColor(255, 255, 255, 0)); // transparent too, but not the same colour
        QTest::newRow("color") << icon;
        icon = QQuickIcon();
        icon.setCache(false);
        QTest::newRow("cache") << icon;
    }

    void equalityPerMember()
    {
        QFETCH(QQuickIcon, other);
        // Each row changes exactly one member, so this proves that each member takes part in the
        // inequality check.
        QVERIFY(QQuickIcon() != other);
    }

    void copyOnWrite()
    {
        QQuickIcon first;
        first.setWidth(16);
        // The copy compares equal until setWidth on it detaches; after that, only the copy's width
        // and mask change.
        QQuickIcon copy = first;
        QVERIFY(copy == first);
        copy.setWidth(32);
        QCOMPARE(first.width(), 16);
        QCOMPARE(copy.width(), 32);

        QQuickIcon assigned;
        assigned = first;
        assigned.resetWidth();
        QCOMPARE(first.width(), 16);
        // The reset of the assigned copy does not clear the original's 0x04 bit.
        QCOMPARE(first.resolveMask(), 0x04u);
        QCOMPARE(assigned.width(), 0);
        QCOMPARE(assigned.resolveMask(), 0u);

        // Reset detaches too: the original keeps its name.
        QQuickIcon named;
        named.setName(QStringLiteral("a"));
        QQuickIcon other = named;
        other.resetName();
        QCOMPARE(named.name(), QStringLiteral("a"));
        QVERIFY(other.isEmpty());
    }

    void emptiness_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QUrl>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("nameOrSource");
        const QUrl url(QStringLiteral("qrc:/icons/a.png"));
        // Colour or size alone never makes an icon non-empty, and nameOrSource then returns an
        // empty string.
        QTest::newRow("colour only") << QString() << QUrl() << 0 << QColor(Qt::red) << true << QString();
        QTest::newRow("size only") << QString() << QUrl() << 16 << QColor() << true << QString();
        QTest::newRow("source only") << QString() << url << 0 << QColor() << false << url.toString();
        QTest::newRow("name only") << QStringLiteral("edit-copy") << QUrl() << 0 << QColor() << false << QStringLiteral("edit-copy");
        // When both a name and a source are set, nameOrSource returns the name.
        QTest::newRow("name and source") << QStringLiteral("edit-copy") << url << 0 << QColor() << false << QStringLiteral("edit-copy");
        // An unparsable source still makes the icon non-empty, but nameOrSource returns an empty
        // string for it.
        QTest::newRow("invalid source") << QString() << QUrl(QStringLiteral("http://[::1")) << 0 << QColor() << false << QString();
    }

    void emptiness()
    {
        QFETCH(QString, name);
        QFETCH(QUrl, source);
        QFETCH(int, width);
        QFETCH(QColor, color);
        QFETCH(bool, empty);
        QFETCH(QString, nameOrSource);

        QQuickIcon icon;
        // A null name in a row means "leave the member unset", so the mask stays clear for that
        // member.
        if (!name.isNull())
            icon.setName(name);
        if (!source.isEmpty())
            icon.setSource(source);
        if (width)
            icon.setWidth(width);
        // An invalid QColor in a row likewise means the colour member is never assigned.
        if (color.isValid())
            icon.setColor(color);
        QCOMPARE(icon.isEmpty(), empty);
        QCOMPARE(icon.nameOrSource(), nameOrSource);
    }
};

// No application object is created, because the gadget is tested purely as a value.
QTEST_APPLESS_MAIN(TestQQuickIcon)

#include "tst_qquickicon.moc"
