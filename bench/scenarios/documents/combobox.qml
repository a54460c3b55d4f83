import QtQuick
import QtQuick.Controls
// The first opening of a combo box of `count` rows: the popup and its list are built then.
Item {
    id: root
    property int count: 200
    readonly property list<string> phases: ["open"]
    readonly property list<string> rows: {
        const texts = []
        for (let i = 0; i < root.count; ++i)
            texts.push("Choice " + i)
        return texts
    }

    function step(phase: string, i: int): bool {
        if (i > 0)
            return false
        combo.popup.open()
        return true
    }

    ComboBox {
        id: combo
        x: 40
        y: 20
        model: root.rows
    }
}
