import QtQuick

// The four shades of one button colour, from the highlight at the top to the dark ink of its outlined text.
QtObject {
    required property color light
    required property color face
    required property color lip
    required property color ink
}
