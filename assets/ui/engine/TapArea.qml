import QtQuick

// A control that takes taps. The engine routes the pointer to it, so it holds no mouse area.
Item {
    // Off: swallows taps without effect.
    property bool interactable: true
    // A switch or a tab: a tap turns it on or off.
    property bool checkable: false
    property bool checked: false
    // Checkable areas with the same group exclude each other.
    property QtObject group: null
    // The caption, for the parts built on it.
    property string text
    // Set by the engine while the pointer holds the area down.
    property bool pressed: false
}
