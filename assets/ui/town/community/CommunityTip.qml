import QtQuick
import engine
import kit

// The community tip over the board's top edge: the residents' house pulses while a served resident's thanks fly in.
// Its first part is the one that pulses.
Item {
    width: 260
    height: 88
    x: (parent ? parent.width - width : 0) / 2
    y: 412

    Picture {
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 76
        key: "Hud/community"
    }
    Rectangle {
        x: 70
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 74
        height: 60
        radius: 30
        color: Theme.cream
        border.color: Theme.frame
        border.width: 4
        z: -1

        Label {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 8
            text: "邻居的谢礼"
            fontSize: Theme.fontSmall
            bold: true
            color: Theme.text
        }
    }
}
