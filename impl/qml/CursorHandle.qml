import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

Loader {
    id: root

    property Item target: null
    property bool isSelectionEnd: false

    visible: Tessaro.Settings.tabletMode
        && target !== null
        && target.selectByMouse
        && target.activeFocus
        && (!isSelectionEnd || target.selectionStart !== target.selectionEnd)
        && Qt.platform.os !== "android"
        && endInView()
    active: visible

    // Whether the end this handle marks (the bottom of the cursor's or the anchor's line) lies
    // in the visible part of the target and of every ancestor that clips it: a handle beside
    // a scrolled field or under a scrolled view would cover other content. Views scroll by
    // moving their content, so the walk adds up x and y; as it reads them, the binding that
    // calls it runs again whenever any of them moves or resizes.
    function endInView(): bool {
        const t = target
        const cursor = t.cursorRectangle
        let x = cursor.x
        let y = cursor.y + cursor.height
        if (!isSelectionEnd && t.selectionStart !== t.selectionEnd) {
            // The anchor, shifted as the cursor rectangle is against positionToRectangle()
            // (a text input leaves its paddings out of the latter).
            const anchor = t.positionToRectangle(t.cursorPosition === t.selectionStart ? t.selectionEnd : t.selectionStart)
            const here = t.positionToRectangle(t.cursorPosition)
            x += anchor.x - here.x
            y += anchor.y - here.y
        }
        if (!(x >= 0 && x <= t.width && y >= 0 && y <= t.height))
            return false
        for (let item = t; item.parent; item = item.parent) {
            x += item.x
            y += item.y
            const view = item.parent
            if (view.clip && !(x >= 0 && x <= view.width && y >= 0 && y <= view.height))
                return false
        }
        return true
    }

    sourceComponent: Component {
        Tessaro.ShadowedRectangle {
            id: handle

            // Input method rectangles are in window coordinates, as is the overlay.
            property real selectionStartX: Math.floor(Qt.inputMethod.anchorRectangle.x
                + (Qt.inputMethod.cursorRectangle.width - width) / 2)
            property real selectionStartY: Math.floor(Qt.inputMethod.anchorRectangle.y
                + Qt.inputMethod.cursorRectangle.height + pointyBitVerticalOffset)
            property real selectionEndX: Math.floor(Qt.inputMethod.cursorRectangle.x
                + (Qt.inputMethod.cursorRectangle.width - width) / 2)
            property real selectionEndY: Math.floor(Qt.inputMethod.cursorRectangle.y
                + Qt.inputMethod.cursorRectangle.height + pointyBitVerticalOffset)
            // Brings the tip's upper corner close to the bottom of the text line.
            property real pointyBitVerticalOffset: Math.abs(pointyBit.y * 2)

            parent: T.Overlay.overlay
            x: root.isSelectionEnd ? selectionEndX : selectionStartX
            y: root.isSelectionEnd ? selectionEndY : selectionStartY
            // Above the other pop-ups of the overlay, which may hold text fields of their own.
            z: Impl.Units.overlayZ

            // An odd diameter keeps the disc centred on the cursor.
            implicitHeight: Tessaro.Units.gridUnit % 2 !== 0 ? Tessaro.Units.gridUnit : Tessaro.Units.gridUnit - 1
            implicitWidth: implicitHeight
            radius: width / 2
            color: root.target.selectionColor
            shadow.color: Qt.rgba(0, 0, 0, 0.2)
            shadow.size: 3
            shadow.yOffset: 1

            // A square turned by 45 degrees whose upper corner forms the tip.
            Impl.StandardRectangle {
                id: pointyBit
                implicitHeight: handle.implicitHeight / 2
                implicitWidth: implicitHeight
                x: (handle.width - width) / 2
                y: -height / 4 + 0.2
                rotation: 45
                antialiasing: true
                color: handle.color
            }

            // Marks the handle that lies on a higher line than the other end of the selection.
            Tessaro.ShadowedRectangle {
                id: inner
                anchors.fill: parent
                anchors.margins: Impl.Units.smallBorder
                radius: height / 2
                color: root.target.selectedTextColor
                visible: root.target.selectionStart !== root.target.selectionEnd
                    && (handle.y < handle.selectionStartY || handle.y < handle.selectionEndY)

                Impl.StandardRectangle {
                    id: innerPointyBit
                    implicitHeight: pointyBit.implicitHeight
                    implicitWidth: implicitHeight
                    x: (inner.width - width) / 2
                    y: -height / 4 + 0.8
                    rotation: 45
                    antialiasing: true
                    color: inner.color
                }
            }

            MouseArea {
                id: mouseArea
                anchors.fill: parent
                enabled: handle.visible
                onPositionChanged: mouse => {
                    const target = root.target;
                    const point = mapToItem(target, mouse.x, mouse.y);
                    // The text position one handle height plus the tip above the finger.
                    const pos = target.positionAt(point.x, point.y - handle.height - handle.pointyBitVerticalOffset);
                    if (target.selectionStart !== target.selectionEnd) {
                        // Never empties the selection nor carries one end past the other.
                        if (root.isSelectionEnd)
                            target.select(target.selectionStart, Math.max(pos, target.selectionStart + 1));
                        else
                            target.select(Math.min(pos, target.selectionEnd - 1), target.selectionEnd);
                    } else {
                        target.cursorPosition = pos;
                    }
                }
            }
        }
    }
}
