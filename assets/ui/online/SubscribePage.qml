import QtQuick
import engine
import kit

// The platform's message subscriptions, area by area; subscribing to all of them once gives 188 energy.
Item {
    // One area: its picture and name, and its button while it is not subscribed; once it is, a green tag with a
    // tick stands in the button's place.
    // The button is the row's own child, so that the game finds the area by the name of the button's parent.
    component SubscribeRow: Item {
        id: row

        property string icon
        property string title
        property string note
        property string buttonTone

        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        height: 120

        Card {
            anchors.fill: parent
        }
        Picture {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            height: 80
            key: row.icon
        }
        Column {
            x: 110
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Label {
                text: row.title
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            Label {
                text: row.note
                fontSize: Theme.fontMin
                color: Theme.textSoft
            }
        }
        GlossButton {
            id: subscribe

            objectName: "subArea"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 84
            tone: row.buttonTone
            text: "订阅"
        }
        Rectangle {
            visible: !subscribe.visible
            anchors.fill: subscribe
            radius: Theme.radius
            color: "#e3f6d8"
            border.color: Theme.green.lip
            border.width: 3

            Row {
                anchors.centerIn: parent
                spacing: 4

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    key: "Icon/check"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "已订阅"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.green.ink
                }
            }
        }
    }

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
            SubscribeRow {
                objectName: "All"
                icon: "Icon/gift"
                title: "全部订阅"
                note: "领188体力"
                buttonTone: "orange"
            }
            SubscribeRow {
                objectName: "Energy"
                icon: "Icon/energy"
                title: "体力回满提醒"
                note: "体力满了告诉你"
                buttonTone: "blue"
            }
            SubscribeRow {
                objectName: "Box"
                icon: "Icon/chest"
                title: "宝箱开启提醒"
                note: "宝箱开好告诉你"
                buttonTone: "blue"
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
