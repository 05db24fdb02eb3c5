import QtQuick
import engine
import kit

// One counter of the currency bar: the currency's picture at its left end, the amount in the middle and, for what
// can be bought, a green "+" at the right end.
Item {
    id: root

    property alias icon: picture.key
    property alias iconName: picture.objectName
    property alias amount: count.text
    property alias amountName: count.objectName
    property bool buyable: true
    property alias plusName: plus.objectName
    default property alias extra: face.data

    implicitWidth: 212
    implicitHeight: 64

    Rectangle {
        id: face

        anchors.fill: parent
        anchors.leftMargin: 26
        radius: height / 2
        color: Theme.chipFace
        border.color: Theme.chipEdge
        border.width: 4
    }
    Label {
        id: count

        anchors.centerIn: face
        anchors.horizontalCenterOffset: root.buyable ? -12 : 16
        fontSize: Theme.fontHeading
        bold: true
        color: Theme.text
    }
    Picture {
        id: picture

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
    }
    Rectangle {
        id: plus

        visible: root.buyable
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: 12
        color: Theme.green.face
        border.color: Theme.green.lip
        border.width: 3

        Caption {
            anchors.centerIn: parent
            text: "+"
            fontSize: Theme.fontHeading
            outline: Theme.green.ink
        }
    }
}
