import QtQuick
import engine
import kit

// The settings: who the player is, four switches, the gift code, the legal documents and account deletion. Two
// sub-pages open over it: the confirmation of the deletion, and a chooser of frames.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 680
        height: 1180
        title: "设置"

        // Who the player is.
        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            height: 150

            TapArea {
                objectName: "avatarBtn"
                width: 140
                height: 140

                Rectangle {
                    anchors.centerIn: parent
                    width: 124
                    height: 124
                    radius: width / 2
                    color: Theme.disc
                    border.color: Theme.white
                    border.width: 5
                }
                Picture {
                    objectName: "avatar"
                    anchors.centerIn: parent
                    width: 110
                    height: 110
                    key: "Icon/avatar"
                }
                Picture {
                    objectName: "avatarFrameUser"
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                }
            }
            Column {
                x: 170
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Row {
                    spacing: Theme.spacing

                    Label {
                        objectName: "uId"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "ID:10086"
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                    }
                    GlossButton {
                        objectName: "copyBtn"
                        width: 96
                        height: 64
                        tone: "orange"
                        fontSize: Theme.fontSmall
                        text: "复制"
                    }
                }
                Label {
                    objectName: "version"
                    text: "v2.7.2"
                    fontSize: Theme.fontSmall
                    color: Theme.textSoft
                }
            }
        }
        // The switches.
        Card {
            y: 160
            width: parent.width
            height: 4 * 84 + 20

            Column {
                anchors.fill: parent
                anchors.margins: 10

                Repeater {
                    model: [["performanceToggle", "棋盘内人物动画", "🧑‍🍳"], ["bgmToggle", "背景音乐", "🎵"], ["soundToggle", "游戏音效", "🔔"], ["tipToggle", "合成提示", "💡"]]

                    Item {
                        id: row

                        required property var modelData

                        width: 572
                        height: 84

                        Label {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData[2] + "  " + row.modelData[1]
                            fontSize: Theme.fontBody
                            bold: true
                            color: Theme.text
                        }
                        SettingSwitch {
                            objectName: row.modelData[0]
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
        // The gift code.
        Label {
            y: 540
            text: "兑换码"
            fontSize: Theme.fontHeading
            bold: true
            color: Theme.text
        }
        Row {
            y: 590
            spacing: Theme.spacing

            Rectangle {
                width: 380
                height: 84
                radius: Theme.radius
                color: Theme.chipFace
                border.color: Theme.chipEdge
                border.width: 4

                InputBox {
                    id: code

                    objectName: "cdKeyInput"
                    anchors.fill: parent
                    anchors.margins: 4
                    maximumLength: 32
                    fontSize: Theme.fontBody
                }
                Label {
                    objectName: "cdKeyText"
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    visible: code.text === ""
                    text: "输入兑换码"
                    fontSize: Theme.fontBody
                    color: Theme.textSoft
                }
                TapArea {
                    objectName: "cdKeyBtn"
                    anchors.fill: parent
                }
            }
            GlossButton {
                objectName: "cdKeyConfirm"
                width: 188
                height: 84
                fontSize: Theme.fontCaption
                text: "兑换"
            }
        }
        // The documents and the account.
        Row {
            y: 720
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.padding

            GlossButton {
                objectName: "userBtn"
                width: 260
                height: 84
                tone: "blue"
                fontSize: Theme.fontCaption
                text: "用户协议"
            }
            GlossButton {
                objectName: "privacyBtn"
                width: 260
                height: 84
                tone: "blue"
                fontSize: Theme.fontCaption
                text: "隐私政策"
            }
        }
        GlossButton {
            objectName: "logOffBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 300
            height: 88
            tone: "red"
            fontSize: Theme.fontCaption
            text: "注销账号"
        }
    }
    TapArea {
        objectName: "blockBtn"
        anchors.fill: parent
        visible: false
    }
    // The confirmation of the deletion.
    Item {
        objectName: "logOffPage"
        anchors.fill: parent
        visible: false

        Backdrop {
        }
        WindowFrame {
            objectName: "panel"
            anchors.centerIn: parent
            width: 600
            height: 520
            title: "注销账号"
            closeName: "logOffCloseBtn"

            Label {
                width: parent.width
                y: Theme.spacing
                text: "注销后，这台设备上的游戏进度将被删除，游戏随即退出。确定要注销吗？"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: Theme.padding

                GlossButton {
                    objectName: "logOffCancelBtn"
                    width: 220
                    height: 96
                    text: "再想想"
                }
                GlossButton {
                    objectName: "logOffConfirmBtn"
                    width: 220
                    height: 96
                    tone: "red"
                    text: "注销"
                }
            }
        }
    }
    // The chooser of frames.
    Item {
        objectName: "avatarPage"
        anchors.fill: parent
        visible: false

        Backdrop {
        }
        WindowFrame {
            objectName: "panel"
            anchors.centerIn: parent
            width: 640
            height: 980
            title: "头像框"
            closeName: "avatarCloseBtn"

            Picture {
                objectName: "avatarDetail"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140
                height: 140
                key: "Icon/avatar"

                Picture {
                    objectName: "avatarFrame"
                    anchors.centerIn: parent
                    width: 180
                    height: 180
                }
            }
            Label {
                objectName: "avatarFrameName"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 170
                text: "浪花头像框"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
            Label {
                objectName: "avatarFrameSource"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 216
                text: "参加限时活动获得"
                fontSize: Theme.fontSmall
                color: Theme.textSoft
            }
            KitList {
                listName: "avatarFramePanel"
                anchors.left: parent.left
                anchors.right: parent.right
                y: 270
                height: 440
                columns: 4
            }
            Template {
                objectName: "avatarFrameItem"

                TapArea {
                    objectName: "frameItem"
                    width: 124
                    height: 124
                    checkable: true
                    // The frames of the list exclude each other.
                    group: parent

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: parent.checked ? Theme.cardBlueFace : Theme.cardFace
                        border.color: parent.checked ? Theme.blue.face : Theme.cardEdge
                        border.width: 4
                    }
                    Picture {
                        objectName: "icon"
                        anchors.centerIn: parent
                        width: 104
                        height: 104
                    }
                    Picture {
                        objectName: "locked"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: 44
                        height: 44
                        key: "Icon/lock"
                    }
                    Picture {
                        objectName: "check"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        width: 40
                        height: 40
                        key: "Icon/check"
                    }
                }
            }
            GlossButton {
                objectName: "avatarConfirmBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 260
                height: 96
                text: "使用"
            }
        }
    }
}
