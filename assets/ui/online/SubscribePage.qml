import QtQuick
import engine
import kit

// The platform's message subscriptions, area by area; subscribing to all of them once gives 188 energy.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 820
        title: "订阅提醒"

        Column {
            anchors.fill: parent
            anchors.topMargin: Theme.spacing
            spacing: Theme.spacing

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200
                key: "Offer/subscribe"
            }
            Item {
                objectName: "All"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 110

                GlossButton {
                    objectName: "subArea"
                    anchors.fill: parent
                    tone: "orange"
                    text: "全部订阅，领188体力"
                }
            }
            Item {
                objectName: "Energy"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 100

                GlossButton {
                    objectName: "subArea"
                    anchors.fill: parent
                    tone: "blue"
                    text: "体力回满提醒"
                }
            }
            Item {
                objectName: "Box"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 100

                GlossButton {
                    objectName: "subArea"
                    anchors.fill: parent
                    tone: "blue"
                    text: "宝箱开启提醒"
                }
            }
        }
        Caption {
            objectName: "tipPage"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            text: "订阅未成功，请稍后再试"
            fontSize: Theme.fontBody
        }
    }
}
