import QtQuick

// A bar filled to `value` (0 to 1), with an optional caption over it.
Item {
    id: root

    property real value: 0
    property string text
    property color color: "#5fcb3f"
    property color backColor: "#8a5a33"
    property real radius: height / 2
    property real fontSize: Math.max(22, height * 0.7)

    implicitWidth: 300
    implicitHeight: 36

    Rectangle {
        objectName: "engine.part"
        anchors.fill: parent
        radius: root.radius
        color: root.backColor
    }

    Item {
        objectName: "engine.part"
        width: root.width * Math.max(0, Math.min(1, root.value))
        height: root.height
        clip: true

        Rectangle {
            width: root.width
            height: root.height
            radius: root.radius
            color: root.color
        }
    }

    Label {
        objectName: "engine.part"
        anchors.centerIn: parent
        visible: root.text !== ""
        text: root.text
        fontSize: root.fontSize
        color: "white"
        outline: "#6b4223"
    }
}
