import QtQuick.Templates as T
import org.quarn.solvane.impl as Impl

T.ScrollIndicator {
    id: control

    // Above the view's content, also content created after the indicator.
    z: Impl.Units.scrollBarZ

    visible: size < 1
    padding: Impl.Units.verySmallSpacing

    // The thumb keeps at least about as long as the indicator is thick.
    minimumSize: horizontal ? height / width : width / height

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Impl.ScrollHandle {
        control: control
    }
}
