import QtQuick
import engine
import kit

// One card of the album, grown from its cell: its picture on its rarity's frame, its name and stars; a card not owned
// shows its group's motif and says how to get it. A tap anywhere closes it.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    Item {
        objectName: "cardFront"
        anchors.centerIn: parent
        width: 240
        height: 310

        Picture {
            objectName: "img_cardFront"
            anchors.fill: parent
            key: "CardBg/front_2"
        }
        Picture {
            objectName: "cardBack"
            visible: false
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            width: 150
            height: 150
            key: "CardTip/group_1_0"
        }
        Picture {
            objectName: "cardIcon"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -16
            width: 170
            height: 170
            key: "CardIcon/10005"
        }
        Row {
            objectName: "transform_stars"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            spacing: 2

            Repeater {
                model: 5

                Picture {
                    width: 38
                    height: 38
                    key: "CardSeason/star_empty"

                    Picture {
                        anchors.fill: parent
                        key: "CardSeason/star_full"
                    }
                }
            }
        }
        Caption {
            objectName: "cardName"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            text: "码头木桩"
            fontSize: Theme.fontCaption
        }
        Caption {
            objectName: "cardUnLockName"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            text: "码头木桩"
            fontSize: Theme.fontCaption
        }
        Picture {
            objectName: "go_NewTip"
            visible: false
            x: -14
            y: -14
            width: 92
            height: 56
            key: "CardSeason/new_tag"
        }
        Picture {
            objectName: "cardLock"
            visible: false
            anchors.centerIn: parent
            width: 80
            height: 80
            key: "CardSeason/lock"
        }
    }
    Caption {
        objectName: "cardUnLockTip"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 240
        text: "打开卡包就有机会获得这张卡牌"
        fontSize: Theme.fontBody
    }
    Caption {
        objectName: "continueTip"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 160
        text: "点击任意处继续"
        fontSize: Theme.fontBody
    }
    TapArea {
        objectName: "closeBtn"
        anchors.fill: parent
    }
}
