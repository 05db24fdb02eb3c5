import QtQuick

// A raised tile inside a window, holding one offer, reward or entry. `tone` is "cream" or "blue" (gems, ads and other
// paid goods); whatever is put inside is laid out over the card's face.
Item {
    id: root

    property string tone: "cream"
    default property alias contents: face.data
    readonly property bool blue: root.tone === "blue"

    implicitWidth: 200
    implicitHeight: 260

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.blue ? Theme.cardBlueLip : Theme.cardLip
    }
    Rectangle {
        id: face

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height - Theme.lip + 2
        radius: Theme.radius
        color: root.blue ? Theme.cardBlueFace : Theme.cardFace
        border.color: root.blue ? Theme.cardBlueEdge : Theme.cardEdge
        border.width: 3
    }
}
