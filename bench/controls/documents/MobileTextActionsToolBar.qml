import QtQuick
import QtQuick.Controls
import org.quarn.solvane
// The bar of a text field, hidden until the field asks for it.
MobileTextActionsToolBar {}
