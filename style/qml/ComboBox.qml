import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.ComboBox {
    id: control

    // The room beside the content that the indicator takes, with a spacing on each side; in
    // a hidden box too, where the indicator is hidden with it.
    property real __indicatorMargin: indicator && (indicator.visible || !visible) && indicator.width > 0
                                     ? spacing + indicator.width + spacing : 0
    readonly property bool __isContentItemTextInput: !!(contentItem as TextInput)

    Tessaro.Theme.colorSet: editable ? Tessaro.Theme.View : Tessaro.Theme.Button
    Tessaro.Theme.inherit: false

    spacing: Tessaro.Units.mediumSpacing
    hoverEnabled: Impl.Units.useHoverEffects
    leftPadding: horizontalPadding + (mirrored ? __indicatorMargin : 0)
    rightPadding: horizontalPadding + (mirrored ? 0 : __indicatorMargin)

    // The style's own text field once it is built; it stays null when the application's
    // content item takes its place, and the widest-text rule then writes nowhere.
    property T.TextField __textField: null

    // The content's implicit width. Under the widest-text policies Qt 6.4's template
    // writes a measure of its own into implicitContentWidth; the width that the
    // widest-text rule gives the style's field counts instead.
    readonly property real __implicitContentWidth: __textFieldMeasured && contentItem === __textField
                                                   ? __textField.implicitWidth : implicitContentWidth
    property bool __textFieldMeasured: false

    // Set by a key press, cleared when the pointer moves over the list or the list closes:
    // meanwhile rows do not follow hover, so that rows sliding under a resting pointer, as the
    // list follows the keys, leave the keyboard's row highlighted.
    property bool __keysHighlight: false
    Keys.onPressed: __keysHighlight = true

    // The widest row the list has built since its model was set: the pop-up's width. Rows
    // report it themselves, so that no row is read again as others arrive.
    property real __widestRow: 0

    // The indicator's side padding already holds its width; it is counted once more here.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            __implicitContentWidth + implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // Sizes the style's text field to the widest item text, under the widest-text
    // policies; with `force`, also under WidestTextWhenCompleted. The field lays its text
    // out by advance, after its own indent: a text's ink alone, without the indent, cuts
    // the text's end.
    function setTextFieldWidth(force: bool) {
        if (!__textField || (!force && implicitContentWidthPolicy !== T.ComboBox.WidestText))
            return
        var widest = 20
        for (var i = 0; i < count; ++i) {
            var text = textAt(i)
            widest = Math.max(widest, fontMetrics.boundingRect(text).width, fontMetrics.advanceWidth(text))
        }
        __textField.implicitWidth = Math.ceil(widest + __textField.leftPadding + __textField.rightPadding)
        __textFieldMeasured = true
    }

    onCountChanged: setTextFieldWidth(false)
    onDelegateModelChanged: __widestRow = 0
    Component.onCompleted: {
        if (implicitContentWidthPolicy === T.ComboBox.WidestTextWhenCompleted)
            setTextFieldWidth(true)
    }

    FontMetrics {
        id: fontMetrics
        font: control.font
        onFontChanged: {
            if (control.implicitContentWidthPolicy !== T.ComboBox.ContentItemImplicitWidth)
                control.setTextFieldWidth(true)
        }
    }

    // While the pop-up is closed, each 15 degrees of wheel turn steps one item: up to the
    // previous one, down to the next. Smaller turns add up, except against the end that
    // they point at.
    WheelHandler {
        target: control
        // Distinct flags: their sum is their union, and unlike "|" it compiles.
        acceptedDevices: PointerDevice.Mouse + PointerDevice.TouchPad
        // Not while the list is shown: the box is then down without being pressed. (Read
        // so, because reading the pop-up itself would create it with the box.)
        enabled: control.count > 1 && !(control.down && !control.pressed)
        onWheel: {
            if (rotation >= 15) {
                control.decrementCurrentIndex()
                rotation = 0
            } else if (rotation <= -15) {
                control.incrementCurrentIndex()
                rotation = 0
            } else if ((rotation > 0 && control.currentIndex === 0)
                       || (rotation < 0 && control.currentIndex === control.count - 1)) {
                rotation = 0
            }
        }
    }

    // No ids in the slots: an id would build the style's piece even where the application
    // puts its own in its place.
    contentItem: TextField {
        // Complete inside the box's own completion, as its content item: the slot holds this
        // field then. (Unlike `this`, the slot compiles.)
        Component.onCompleted: control.__textField = control.contentItem as T.TextField

        palette: control.palette
        leftPadding: control.mirrored ? 0 : Impl.Units.mediumHorizontalPadding
        rightPadding: control.mirrored ? Impl.Units.mediumHorizontalPadding : 0
        text: control.editable ? control.editText : control.displayText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down || !control.editable
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        // The field is disabled whenever the box is not editable: its own theme would give
        // the disabled text colour.
        color: control.Tessaro.Theme.textColor
        background: null
    }

    indicator: Tessaro.Icon {
        implicitHeight: Tessaro.Units.iconSizes.sizeForLabels
        implicitWidth: implicitHeight
        x: control.mirrored ? control.rightPadding + control.spacing
                            : control.leftPadding + control.availableWidth + control.spacing
        y: control.topPadding + (control.availableHeight - height) / 2
        source: "arrow-down"
    }

    background: Impl.ComboBoxBackground {
        control: control

        // The separator and the pressed area exist only while the box is editable.
        Loader {
            anchors.fill: parent
            active: control.editable
            // Reaches the box through the document's context; its own member must not be
            // named `control`, which would hide the box's id there.
            sourceComponent: Component {
                Impl.ComboBoxEditDecoration {
                    comboBox: control // qmllint disable unqualified
                }
            }
        }
    }

    // The components below reach the box through the document's context (Qt 6.4 cannot
    // bind components to it across documents).
    // qmllint disable unqualified
    delegate: MenuItem {
        required property var model
        required property int index

        implicitWidth: leftPadding + implicitContentWidth + rightPadding
        width: parent ? parent.width : implicitWidth
        // Rows are built while the pop-up is hidden: a menu item's zero height while
        // hidden would make the list build every row to fill its height, and leave it
        // unable to find the current row.
        height: implicitHeight
        // Array models hand their rows over as modelData; other models by role.
        text: control.textRole
              ? (Array.isArray(control.model) ? model.modelData[control.textRole] : model[control.textRole])
              : model.modelData
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled && !control.__keysHighlight
        __reserveSpaceForIndicator: false
        __reserveSpaceForIcon: false
        __reserveSpaceForArrow: false

        // A row shows data, not a label: it takes no letter from the window's other
        // controls, and every "&" is a character of its own.
        Tessaro.MnemonicData.enabled: false
        Tessaro.MnemonicData.label: text.split("&").join("&&")

        onImplicitWidthChanged: {
            if (implicitWidth > control.__widestRow)
                control.__widestRow = implicitWidth
        }
    }

    popup: Menu {
        // Centred under the box. A size that is not finite has no centre or end. (x - x is 0
        // exactly for a finite x; unlike isFinite(), it compiles.)
        x: width - width === 0 ? (control.width - width) / 2 : 0
        y: height - height === 0 ? control.height : 0
        padding: Tessaro.Units.smallSpacing
        implicitWidth: contentWidth + leftPadding + rightPadding
        // Inside the window: longer rows elide. Fitted before the list lays out, so that
        // the list builds only the rows that show.
        width: Math.min(Math.max(control.width, implicitWidth), control.Window.width - leftMargin - rightMargin)
        height: Math.min(implicitHeight, control.Window.height - topMargin - bottomMargin)
        // The menu's margins keep the list inside the window; a size that is infinite or not a
        // number cannot be fitted there (Qt's positioner would try again at every frame). A
        // size of -Infinity, which the application's own infinite margin gives the size
        // above, is placed as Qt places it with margins: were the margins dropped for it, the
        // size would be worked out again from them while it is being set, a binding loop.
        margins: width < Infinity && height < Infinity ? 0 : -1
        // The box keeps the keyboard: a focused pop-up would take Up, Down and Return.
        focus: false
        delegate: control.delegate
        // The current row in view before the list follows it there row by row; the
        // template places it again once shown, then with nothing left to build.
        onAboutToShow: (contentItem as ListView).positionViewAtIndex(control.currentIndex, ListView.Beginning)
        onClosed: control.__keysHighlight = false

        contentItem: ListView {
            // The widest row. (On Qt 6.4 a vertical list keeps its contentWidth at -1.)
            implicitWidth: control.__widestRow
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: Impl.Units.duration(Tessaro.Units.shortDuration)
            highlightMoveVelocity: Tessaro.Units.gridUnit * 20
            keyNavigationWraps: true
            // Only the rows that show: the first open builds no rows ahead of a scroll.
            cacheBuffer: 0
            // Scrolls, and clips, only when the list would not fit its window.
            interactive: Window.window
                         ? contentHeight + control.topPadding + control.bottomPadding > Window.window.height
                         : false
            clip: interactive

            highlight: Impl.ListViewHighlight {
                currentIndex: control.highlightedIndex
                count: control.count
                alwaysCurveCorners: true
            }

            // Hands the rows back to the pointer once it moves. Events at an unchanged
            // position come from the list moving under it; the first one only tells where
            // the pointer rests.
            HoverHandler {
                property bool rested: false
                property real lastX: 0
                property real lastY: 0
                enabled: control.__keysHighlight
                onEnabledChanged: rested = false
                onPointChanged: {
                    if (rested && (point.scenePosition.x !== lastX || point.scenePosition.y !== lastY))
                        control.__keysHighlight = false
                    lastX = point.scenePosition.x
                    lastY = point.scenePosition.y
                    rested = true
                }
            }
            // qmllint enable unqualified

            T.ScrollBar.vertical: ScrollBar {}
        }
    }
}
