import QtQuick
import engine
import kit

// The cycle-pack track: a chain of six packs, taken from the top one by one; the week's first two are free.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        id: frame

        objectName: "panel"
        // Below the top bar, which stays readable over the backdrop.
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 40
        width: 700
        height: 1210
        title: "连环礼包"

        Row {
            id: head

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing

            Rectangle {
                width: 170
                height: 170
                radius: 85
                color: "#c8f1e4"

                Picture {
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                    key: "Offer/track"
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                Label {
                    width: 390
                    text: "依次领取礼包，每周一重置\n每周前两个礼包<color=#1FA58A>免费</color>"
                    fontSize: Theme.fontSmall
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                CountdownChip {
                    objectName: "countDown"
                    text: "6日23时"
                }
            }
        }
        Item {
            objectName: "trackPanel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: head.bottom
            anchors.topMargin: Theme.spacing
            anchors.bottom: parent.bottom

            // The chain that the packs hang on.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                width: 16
                height: 5 * 150
                radius: 8
                color: "#8fd9c2"
            }
            Repeater {
                model: 6

                TrackItem {
                    required property int index

                    objectName: "trackItem"
                    x: ((parent ? parent.width : width) - width) / 2
                    y: index * 150
                }
            }
        }
    }
}
