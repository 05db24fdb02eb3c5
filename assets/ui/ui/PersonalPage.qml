import QtQuick
import engine
import kit

// The profile: the avatar in its frame with the button that changes them, the player's id, level and story day, and
// cards of progress. The chooser of avatars and frames opens over it behind a dark mask.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 900
        title: "个人信息"

        Item {
            width: 190
            height: 190

            Rectangle {
                anchors.centerIn: parent
                width: 160
                height: 160
                radius: width / 2
                color: Theme.disc
                border.color: Theme.white
                border.width: 6
            }
            Picture {
                objectName: "img_avatar"
                anchors.centerIn: parent
                width: 140
                height: 140
                key: "Icon/avatar"
            }
            Picture {
                objectName: "img_avatarFrame"
                anchors.centerIn: parent
                width: 190
                height: 190
                key: "Frame/activity_1"
            }
        }
        GlossButton {
            objectName: "btn_change"
            x: 20
            y: 200
            width: 150
            height: 72
            tone: "blue"
            fontSize: Theme.fontBody
            text: "更换"
        }
        Column {
            x: 220
            y: 16
            spacing: Theme.spacing

            Row {
                spacing: Theme.spacing

                // A guest's id is twenty letters long: at body size it would push the copy button over the frame.
                Label {
                    objectName: "tmp_id"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "ID:10086"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.text
                }
                GlossButton {
                    objectName: "btn_copy"
                    width: 96
                    height: 64
                    tone: "orange"
                    fontSize: Theme.fontSmall
                    text: "复制"
                }
            }
            Label {
                objectName: "tmp_level"
                text: "个人等级: 12级"
                fontSize: Theme.fontBody
                color: Theme.text
            }
            Label {
                objectName: "tmp_task"
                text: "主线任务: 8天"
                fontSize: Theme.fontBody
                color: Theme.text
            }
        }
        Column {
            objectName: "tran_cardContent"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: Theme.spacing

            Repeater {
                model: [["Icon/card", "卡牌收集"], ["Icon/card_pack", "卡组完成"], ["Icon/community", "社区好感"]]

                Card {
                    id: card

                    required property var modelData

                    width: 572
                    height: 128

                    Picture {
                        x: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        width: 88
                        height: 88
                        key: card.modelData[0]
                    }
                    Label {
                        x: 124
                        y: 14
                        text: card.modelData[1]
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                    }
                    KitBar {
                        objectName: "progress"
                        x: 124
                        y: 62
                        width: parent.width - 150
                        value: 0

                        Caption {
                            objectName: "tmp_progress"
                            anchors.centerIn: parent
                            text: "0/0"
                            fontSize: Theme.fontSmall
                        }
                    }
                }
            }
        }
    }
    TouchBlocker {
        objectName: "img_mask"
        anchors.fill: parent
        visible: false
        color: "#b3000000"
    }
    PersonalAvatarPage {
        objectName: "go_avatarPage"
        anchors.centerIn: parent
        visible: false
    }
}
