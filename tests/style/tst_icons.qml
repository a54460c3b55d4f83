import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import SolvaneTest

// The icons the controls draw: plain to see on their faces in the light and the dark
// scheme, also when the application names an icon theme of its own that lacks them; and a
// name that resolves to nothing takes no room.
TestCase {
    id: testCase
    name: "Icons"
    width: 600
    height: 500
    visible: true
    when: windowShown

    // The dark scheme's sets, as the dark colour scheme file has them.
    readonly property string darkScheme: [
        ["View", "#1d1f22", "#e8eaed"], ["Window", "#2a2d31", "#e8eaed"], ["Button", "#353a3f", "#e8eaed"],
        ["Selection", "#3f7ed6", "#ffffff"], ["Tooltip", "#2f3236", "#e8eaed"], ["Header", "#23262a", "#e8eaed"]
    ].map(s => "[Colors:" + s[0] + "]\nBackgroundNormal=" + s[1] + "\nForegroundNormal=" + s[2] + "\n").join("\n")

    Component {
        id: sceneComponent
        // What shows icons of the style: arrows of a combo box, a spin box and a menu, the
        // busy indicator, the role icons of dialog buttons, tool and menu icons.
        Rectangle {
            property alias combo: combo
            property alias spin: spin
            property alias busy: busy
            property alias box: box
            property alias tool: tool
            property alias menu: menu
            width: 600
            height: 500
            // The window's surface, which flat controls show through.
            Tessaro.Theme.colorSet: Tessaro.Theme.Window
            Tessaro.Theme.inherit: false
            color: Tessaro.Theme.backgroundColor
            Column {
                x: 10
                y: 10
                spacing: 10
                ComboBox { id: combo; model: ["One", "Two"] }
                SpinBox { id: spin; value: 5 }
                BusyIndicator { id: busy }
                DialogButtonBox {
                    id: box
                    standardButtons: T.Dialog.Ok | T.Dialog.Cancel | T.Dialog.Help | T.Dialog.Discard
                }
                ToolButton { id: tool; icon.name: "document-open"; text: "Open" }
            }
            Menu {
                id: menu
                x: 300
                y: 10
                MenuItem { text: "Copy"; icon.name: "edit-copy" }
                Menu { title: "More"; MenuItem { text: "Inner" } }
            }
        }
    }

    function linear(c: real): real {
        return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
    }

    function luminance(c: color): real {
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
    }

    // Every shown theme icon below `item`.
    function iconsIn(item: Item): list<Item> {
        let found = []
        if (item.valid !== undefined && item.source !== undefined && item.visible && item.width > 0)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(iconsIn(item.children[i]))
        return found
    }

    // How far the icon's pixels stand from the face beneath it (its rectangle's corner,
    // which every glyph leaves empty), in luminance from 0 to 1.
    function contrast(image, icon: Item): real {
        const rect = icon.mapToItem(testCase, 0, 0, icon.width, icon.height)
        const face = luminance(image.pixel(Math.floor(rect.x) + 1, Math.floor(rect.y) + 1))
        let most = 0
        for (let y = Math.ceil(rect.y); y < Math.floor(rect.y + rect.height); ++y)
            for (let x = Math.ceil(rect.x); x < Math.floor(rect.x + rect.width); ++x)
                most = Math.max(most, Math.abs(luminance(image.pixel(x, y)) - face))
        return most
    }

    function test_iconsStandOut_data() {
        return [
            { tag: "light", dark: false },
            { tag: "dark", dark: true },
            { tag: "light, the application's own icon theme", dark: false, theme: "gallery" },
            { tag: "dark, the application's own icon theme", dark: true, theme: "gallery" },
        ]
    }

    function test_iconsStandOut(data) {
        const desktopTheme = SolvaneTest.iconThemeName()
        if (data.theme)
            SolvaneTest.setIconThemeName(data.theme)
        if (data.dark) {
            verify(SolvaneTest.writeConfigFile("quarnglobals", darkScheme))
            SolvaneTest.notifyPaletteChange()
        }
        try {
            const scene = createTemporaryObject(sceneComponent, testCase)
            scene.menu.open()
            tryVerify(() => scene.menu.opened)
            const named = [
                ["combo box arrow", scene.combo.indicator, 1],
                ["spin box arrows", scene.spin, 2],
                ["busy indicator", scene.busy, 1],
                ["dialog role icons", scene.box, 4],
                ["tool icon", scene.tool, 1],
                ["menu icon and arrow", scene.menu.contentItem, 2],
            ]
            waitForRendering(scene)
            const image = grabImage(testCase)
            for (const [what, item, count] of named) {
                const icons = iconsIn(item)
                compare(icons.length, count, what + ": icons shown")
                for (const icon of icons) {
                    const c = contrast(image, icon)
                    verify(c >= 0.35, `${what} (${icon.source}): luminance ${c.toFixed(2)} from the face`)
                }
            }
            scene.menu.close()
        } finally {
            if (data.dark) {
                SolvaneTest.removeConfigFile("quarnglobals")
                SolvaneTest.notifyPaletteChange()
            }
            SolvaneTest.setIconThemeName(desktopTheme)
        }
    }

    Component { id: buttonComponent; Button {} }
    Component { id: toolButtonComponent; ToolButton {} }
    Component { id: menuItemComponent; MenuItem { width: 200 } }
    Component { id: boxComponent; DialogButtonBox {} }

    function labelOf(control: Item): Item {
        const children = control.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === "labelItem")
                return children[i]
        }
        return null
    }

    // A name that resolves to nothing is no icon: the control looks as if it named none,
    // with no empty place before its text; once the name resolves the icon shows.
    function test_unresolvedNameIsNoIcon_data() {
        return [
            { tag: "button", component: buttonComponent },
            { tag: "tool button", component: toolButtonComponent },
            { tag: "menu item", component: menuItemComponent },
            { tag: "dialog button", box: true },
        ]
    }

    function test_unresolvedNameIsNoIcon(data) {
        let control, plain
        if (data.box) {
            const box = createTemporaryObject(boxComponent, testCase, { standardButtons: T.Dialog.Cancel })
            control = box.standardButton(T.Dialog.Cancel)
            compare(control.icon.name, "dialog-cancel")
            plain = createTemporaryObject(buttonComponent, testCase, { text: control.text })
        } else {
            control = createTemporaryObject(data.component, testCase, { text: "Cancel" })
            plain = createTemporaryObject(data.component, testCase, { text: "Cancel" })
        }
        control.icon.name = "no-such-icon-anywhere"
        compare(control.contentItem.hasIcon, false)
        compare(control.leftPadding, plain.leftPadding)
        compare(control.implicitContentWidth, plain.implicitContentWidth)
        compare(control.implicitWidth, plain.implicitWidth)
        compare(labelOf(control).x, labelOf(plain).x)
        control.icon.name = "document-open"
        compare(control.contentItem.hasIcon, true)
        verify(control.implicitContentWidth > plain.implicitContentWidth)
        verify(labelOf(control).x > labelOf(plain).x)
        control.icon.name = "no-such-icon-either"
        compare(control.contentItem.hasIcon, false)
        compare(control.implicitContentWidth, plain.implicitContentWidth)
        compare(labelOf(control).x, labelOf(plain).x)
    }
}
