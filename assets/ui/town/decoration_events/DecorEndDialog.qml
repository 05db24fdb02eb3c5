import QtQuick
import engine
import kit

// The end of a decoration event, shared by both events: the points left over and the gems they came back as.
Item {
    id: root

    property string title: "活动结束"
    property string picture: "Town/eventBanner"
    property string content: "感谢你把小镇装扮得这么漂亮！"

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
            }
            Label {
                objectName: "eventEndNote"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.content
            }
            // Shown only when points were left over: an event that ends with none has nothing to change into gems.
            Row {
                objectName: "eventEndExchange"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30

                Row {
                    spacing: 8

                    Picture {
                        objectName: "eventEndPointIcon"
                        width: 64
                        height: 64
                        key: "Piece/2901"
                    }
                    Label {
                        objectName: "eventEndPoint"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "41"
                        fontSize: Theme.fontHeading
                        bold: true
                        color: Theme.text
                    }
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "→"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.textSoft
                }
                Row {
                    spacing: 8

                    Picture {
                        width: 64
                        height: 64
                        key: "Icon/gem"
                    }
                    Label {
                        objectName: "eventEndGem"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "3"
                        fontSize: Theme.fontHeading
                        bold: true
                        color: Theme.text
                    }
                }
            }
        }
        GlossButton {
            objectName: "eventEndStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.padding
            tone: "orange"
            text: "领取"
        }
    }
}
