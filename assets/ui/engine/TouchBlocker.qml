import QtQuick

// Takes every tap over its area while it is shown, so that nothing beneath reacts. Transparent unless coloured.
Rectangle {
    color: "transparent"
}
