import QtQuick
import QtQuick.Controls
import QtTest
import SolvaneTest

// A test counts the running animations of what it names: one that runs elsewhere in the
// process (a control another test has just shown) never counts, and every kind of animation
// that keeps the clock ticking below the named object counts once.
TestCase {
    id: testCase
    name: "RunningAnimations"
    width: 200
    height: 200
    visible: true
    when: windowShown

    component Spinning: Rectangle {
        width: 10
        height: 10
        NumberAnimation on x { from: 0; to: 100; duration: 1000; loops: Animation.Infinite }
    }

    Component { id: spinning; Spinning {} }
    Component { id: still; Item { Rectangle { width: 10; height: 10 } } }

    function test_onlyWhatIsNamed() {
        const shown = createTemporaryObject(spinning, testCase)
        const idle = createTemporaryObject(still, testCase)
        verify(shown && idle)
        compare(SolvaneTest.runningAnimations(shown), 1)
        compare(SolvaneTest.runningAnimations(idle), 0)
        compare(SolvaneTest.runningAnimations(null), 0)
    }

    Component { id: standalone; Item { Spinning {} } }
    Component {
        id: group
        Item {
            SequentialAnimation on x {
                loops: Animation.Infinite
                NumberAnimation { to: 100; duration: 500 }
                NumberAnimation { to: 0; duration: 500 }
            }
        }
    }
    Component {
        id: behaviour
        Item {
            function start() { x = 100 }
            Behavior on x { NumberAnimation { duration: 100000 } }
        }
    }
    Component {
        id: transition
        Item {
            id: moving
            function start() { state = "moved" }
            states: State { name: "moved"; PropertyChanges { moving.x: 100 } }
            transitions: Transition { NumberAnimation { property: "x"; duration: 100000 } }
        }
    }
    Component {
        id: animator
        Item {
            YAnimator on y { from: 0; to: 100; duration: 100000 }
        }
    }
    Component { id: loaded; Item { Loader { sourceComponent: spinning } } }
    Component {
        id: popupContent
        Item {
            Popup { Item { Spinning {} } }
        }
    }

    function test_kinds_data() {
        return [
            { tag: "standalone", component: standalone },
            { tag: "group of two", component: group },
            { tag: "behaviour", component: behaviour },
            { tag: "transition", component: transition },
            // Out of every window an animator waits for one, and ticks the clock meanwhile.
            { tag: "animator out of every window", component: animator, outOfWindow: true },
            { tag: "loader's item", component: loaded },
            { tag: "closed pop-up's content", component: popupContent },
        ]
    }
    function test_kinds(data) {
        const object = createTemporaryObject(data.component, data.outOfWindow ? null : testCase)
        verify(object)
        if (object.start)
            object.start()
        compare(SolvaneTest.runningAnimations(object), 1)
    }
}
