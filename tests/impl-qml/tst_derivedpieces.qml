import QtQuick
import QtTest

// An application's document may derive from any building block and declare members of its
// own, also under names the block or a sibling uses: it loads, keeps its own values and the
// block keeps following its control through hover, press, focus and a size change.
TestCase {
    id: testCase
    name: "DerivedPieces"
    width: 400
    height: 300
    visible: true
    when: windowShown

    readonly property string header: "import QtQuick; import QtQuick.Templates as T; "
                                     + "import org.quarn.solvane.impl as Impl; "
    // Members of the application's own, some named as members of the blocks.
    readonly property string own: "property int appOwn: 7; property bool down: false; "
                                  + "property bool flat: false; property bool highlightBorder: false; "

    function test_derived_data() {
        return [
            { tag: "ButtonBackground", slot: "background",
              qml: "T.Button { id: c; checkable: true; background: Impl.ButtonBackground { control: c; OWN } }" },
            { tag: "ComboBoxBackground", slot: "background",
              qml: "T.ComboBox { id: c; model: 3; background: Impl.ComboBoxBackground { control: c; OWN } }" },
            { tag: "CheckIndicator", slot: "indicator",
              qml: "T.CheckBox { id: c; text: 'x'; indicator: Impl.CheckIndicator { control: c; OWN } }" },
            { tag: "RadioIndicator", slot: "indicator",
              qml: "T.RadioButton { id: c; text: 'x'; indicator: Impl.RadioIndicator { control: c; OWN } }" },
            { tag: "SwitchIndicator", slot: "indicator",
              qml: "T.Switch { id: c; text: 'x'; indicator: Impl.SwitchIndicator { control: c; OWN } }" },
            { tag: "SliderHandle", slot: "handle",
              qml: "T.Slider { id: c; handle: Impl.SliderHandle { control: c; OWN } }" },
            { tag: "SliderGroove", slot: "background",
              qml: "T.Slider { id: c; background: Impl.SliderGroove { control: c; OWN } }" },
            { tag: "ScrollHandle", slot: "contentItem",
              qml: "T.ScrollBar { id: c; size: 0.5; contentItem: Impl.ScrollHandle { control: c; policy: c.policy; pressed: c.pressed; OWN } }" },
            { tag: "DelegateBackground", slot: "background",
              qml: "T.ItemDelegate { id: c; background: Impl.DelegateBackground { control: c; OWN } }" },
            { tag: "MenuItemBackground", slot: "background",
              qml: "T.MenuItem { id: c; text: 'x'; background: Impl.MenuItemBackground { control: c; OWN } }" },
            { tag: "TextEditBackground", slot: "background",
              qml: "T.TextField { id: c; background: Impl.TextEditBackground { control: c; OWN } }" },
            { tag: "IconLabelContent", slot: "contentItem",
              qml: "T.Button { id: c; text: 'x'; contentItem: Impl.IconLabelContent { control: c; OWN } }" },
            { tag: "InlineIconLabelContent", slot: "contentItem",
              qml: "T.CheckBox { id: c; text: 'x'; contentItem: Impl.InlineIconLabelContent { control: c; OWN } }" },
            { tag: "IconLabelShortcutContent", slot: "contentItem",
              qml: "T.MenuItem { id: c; text: 'x'; contentItem: Impl.IconLabelShortcutContent { control: c; OWN } }" },
            { tag: "StandardRectangle", slot: "background",
              qml: "T.Button { id: c; background: Impl.StandardRectangle { OWN } }" },
            { tag: "SmallBoxShadow", slot: "background",
              qml: "T.Button { id: c; background: Impl.StandardRectangle { color: 'white'; property Item piece: Impl.SmallBoxShadow { OWN } data: [piece] } }",
              piece: bg => bg.piece },
            { tag: "FocusRect", slot: "background",
              qml: "T.Button { id: c; background: Impl.StandardRectangle { property Item piece: Impl.FocusRect { visible: c.visualFocus; OWN } data: [piece] } }",
              piece: bg => bg.piece },
            { tag: "ListViewHighlight", slot: "background",
              qml: "T.Button { id: c; background: Impl.ListViewHighlight { OWN } }" },
        ]
    }

    function test_derived(data) {
        const control = createTemporaryQmlObject(header + data.qml.replace("OWN", own), testCase)
        verify(control, "loads")
        control.width = 120
        control.height = 40
        let piece = control[data.slot]
        if (data.piece)
            piece = data.piece(piece)
        verify(piece, "the piece is in place")
        compare(piece.appOwn, 7)
        compare(piece.down, false)
        compare(piece.flat, false)
        compare(piece.highlightBorder, false)

        // The block keeps working under the application's members.
        mouseMove(control, control.width / 2, control.height / 2)
        mousePress(control, control.width / 2, control.height / 2)
        mouseRelease(control, control.width / 2, control.height / 2)
        control.forceActiveFocus(Qt.TabFocusReason)
        control.width = 200
        control.height = 60
        waitForRendering(control)
        compare(piece.appOwn, 7)
        piece.appOwn = 9
        compare(piece.appOwn, 9)
    }
}
