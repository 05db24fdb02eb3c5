import QtQuick
import engine
import kit

// A card at full size: its frame, the back that hides it, its picture and its name. The game turns it by its width.
Item {
    id: face

    property alias frameName: frame.objectName
    property alias backName: back.objectName
    property alias iconName: icon.objectName
    property alias nameName: name.objectName

    width: 300
    height: 400

    Picture {
        id: frame

        anchors.fill: parent
        key: "CardFront/4"
    }
    Picture {
        id: back

        visible: false
        anchors.centerIn: parent
        width: 240
        height: 320
        key: "Card/back_8"
    }
    Picture {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: 250
        height: 250
        key: "Card/8"
    }
    Label {
        id: name

        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: parent.width - 30
        text: "第一缕阳光"
        fontSize: Theme.fontHeading
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}
