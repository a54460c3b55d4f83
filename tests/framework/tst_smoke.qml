import QtQuick
import QtTest
import org.quarn.tessaro as Tessaro

TestCase {
    id: testCase
    name: "ModuleLoads"

    Item {
        id: item
        Tessaro.Theme.colorSet: Tessaro.Theme.View
    }

    function test_types() {
        compare(item.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        verify(item.Tessaro.Theme.textColor.a > 0)
        compare(Tessaro.Units.iconSizes.sizeForLabels, 16)
        compare(Tessaro.Units.mediumSpacing, 6)
        compare(Tessaro.Settings.isMobile, false)
        compare(Tessaro.ColorUtils.brightnessForColor("white"), Tessaro.ColorUtils.Light)
        compare(item.Tessaro.MnemonicData.sequence, "")
    }
}
