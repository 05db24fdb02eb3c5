import QtQuick
import engine
import kit

// The first screen: the bay's poster, the loading bar and the publisher's notice. `login` is the part that goes when
// the game is entered; the force-update window inside it stays hidden unless the backend asks for a newer app.
Item {
    anchors.fill: parent

    Item {
        objectName: "login"
        anchors.fill: parent

        Picture {
            objectName: "poster"
            anchors.fill: parent
            key: "Login/poster"
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1150
            spacing: Theme.spacing

            KitBar {
                objectName: "loginProgress"
                width: 560
            }
            Caption {
                objectName: "loginProgressTxt"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "0%"
                fontSize: Theme.fontCaption
            }
        }
        // The publication notice, a line to a label.
        Column {
            objectName: "info"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.padding
            spacing: 6
        }
        Template {
            objectName: "infoLine"

            Label {
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                fontSize: Theme.fontMin
                color: Theme.white
                outline: Theme.text
            }
        }
        GlossButton {
            objectName: "webBtn"
            visible: false
            tone: "blue"
            text: "官网"
        }
        Item {
            objectName: "privacy"
            anchors.fill: parent
            visible: false

            Backdrop {
            }
            GlossButton {
                objectName: "privacyCancelBtn"
                anchors.right: parent.horizontalCenter
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                tone: "blue"
                text: "不同意"
            }
            GlossButton {
                objectName: "privacyConfirmBtn"
                anchors.left: parent.horizontalCenter
                anchors.leftMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: "同意"
            }
        }
        Item {
            objectName: "updateWindow"
            anchors.fill: parent
            visible: false

            Backdrop {
            }
            Rectangle {
                anchors.centerIn: parent
                width: 620
                height: 460
                radius: Theme.radiusFrame
                color: Theme.cream
                border.color: Theme.frame
                border.width: Theme.frameWidth

                Ribbon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -height / 2
                    text: "发现新版本"
                }
                Label {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.padding * 2
                    anchors.topMargin: Theme.ribbonHeight
                    text: "贝壳湾有了新版本，\n更新后就能继续游玩。"
                    fontSize: Theme.fontBody
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                GlossButton {
                    objectName: "updateConfirmBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.padding * 2
                    tone: "green"
                    text: "前往更新"
                }
            }
        }
    }
}
