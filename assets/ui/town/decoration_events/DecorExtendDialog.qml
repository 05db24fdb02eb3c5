import QtQuick
import engine
import kit

// The offer of two more days after a decoration event's end, shared by both events: the event's picture, the days
// and the time the offer still stands, and the buttons to decline and to pay.
Item {
    id: root

    property string title: "延长活动"
    property string picture: "Town/eventBanner"
    property string content

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 780
        title: root.title

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            topPadding: Theme.spacing
            spacing: Theme.spacing

            Picture {
                objectName: "eventIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                height: 240
                key: root.picture

                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: 150
                    height: 64
                    radius: 32
                    color: Theme.alert
                    border.color: Theme.white
                    border.width: 3

                    Caption {
                        objectName: "eventExtendLeftDay"
                        anchors.centerIn: parent
                        text: "剩余2天"
                        fontSize: Theme.fontBody
                    }
                }
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.content
            }
            Label {
                objectName: "eventExtendCountDown"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "机会即将消失：2日23时"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.alert
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.padding
            spacing: 24

            GlossButton {
                objectName: "eventExtendCancelBtn"
                width: 220
                tone: "blue"
                text: "不用了"
            }
            GlossButton {
                objectName: "eventExtendPayBtn"
                width: 300
                tone: "green"
                text: "<sprite=0>500 延长2天"
            }
        }
    }
}
