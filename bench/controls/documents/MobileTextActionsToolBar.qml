import QtQuick
import QtQuick.Controls
// The bar of a text field, hidden until the field asks for it. The type comes through the
// selected style, so a style without such a bar reports no figure instead of ours.
MobileTextActionsToolBar {}
