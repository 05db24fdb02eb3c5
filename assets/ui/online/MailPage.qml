import QtQuick
import engine
import kit

// The mailbox: the mail of the last three months in a list, and over it the detail of one mail with its rewards and
// the button that collects them.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 680
        height: 1000
        title: "邮件"

        Picture {
            anchors.right: parent.right
            y: -10
            width: 96
            height: 96
            key: "Icon/mail"
        }
        KitList {
            listName: "mailItemPanel"
            anchors.fill: parent
            spacing: 12

            Template {
                objectName: "mailItem"

                Card {
                    width: 560
                    height: 130

                    Picture {
                        x: 16
                        y: 20
                        width: 88
                        height: 88
                        key: "Icon/mail"
                    }
                    Label {
                        objectName: "title"
                        x: 116
                        y: 16
                        width: 276
                        height: 98
                        verticalAlignment: Text.AlignVCenter
                        text: "欢迎来到贝壳湾..."
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }
                    // The state tag: a raised blue button for an unread mail ("new"), a flat sand tag for a read
                    // one ("read"), which still opens the mail again.
                    TapArea {
                        id: detail

                        property string tone: "new"
                        readonly property bool read: tone === "read"

                        objectName: "detailBtn"
                        x: 400
                        y: 25
                        width: 146
                        height: 80

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radius
                            color: detail.read ? Theme.creamEdge : Theme.blue.lip
                        }
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.topMargin: !detail.read && detail.pressed ? Theme.lip - 2 : 0
                            height: parent.height - (detail.read ? 3 : Theme.lip)
                            radius: Theme.radius
                            color: detail.read ? "#efe0c6" : Theme.blue.face
                            border.color: detail.read ? Theme.creamEdge : Theme.blue.lip
                            border.width: 2

                            gradient: Gradient {
                                GradientStop {
                                    position: 0
                                    color: detail.read ? "#efe0c6" : Theme.blue.light
                                }
                                GradientStop {
                                    position: 0.55
                                    color: detail.read ? "#efe0c6" : Theme.blue.face
                                }
                            }
                        }
                        Label {
                            objectName: "state"
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: detail.read ? 0 : -3
                            text: "查看"
                            fontSize: Theme.fontBody
                            bold: true
                            color: Theme.white
                            outline: detail.read ? "transparent" : Theme.blue.ink
                            outlineWidth: detail.read ? 0 : Theme.rim
                        }
                    }
                }
            }
        }
        Label {
            objectName: "mailEmpty"
            anchors.centerIn: parent
            text: "暂时没有邮件"
            fontSize: Theme.fontBody
            color: Theme.textSoft
        }
        Rectangle {
            objectName: "mailDetailPage"
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.cream

            Label {
                objectName: "mailDetailTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                text: "欢迎来到贝壳湾"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            Label {
                objectName: "mailDetailContent"
                x: 20
                y: 90
                width: parent.width - 40
                text: "岛上的朋友们为你准备了一份见面礼。"
                fontSize: Theme.fontSmall
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "mailDetailDate"
                anchors.right: parent.right
                anchors.rightMargin: 20
                y: 420
                horizontalAlignment: Text.AlignRight
                text: "Varnholt运营组\n2026-12-28"
                fontSize: Theme.fontSmall
                color: Theme.textSoft
            }
            Row {
                objectName: "mailDetailRewardPanel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 520
                spacing: Theme.spacing

                Repeater {
                    model: 4

                    RewardSlot {
                        picture: "Icon/gem"
                        amount: "x50"
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: Theme.spacing

                GlossButton {
                    objectName: "mailDetailCloseBtn"
                    tone: "red"
                    text: "返回"
                }
                GlossButton {
                    objectName: "mailDetailReceiveBtn"
                    tone: "orange"
                    text: "领取"
                }
                GlossButton {
                    objectName: "mailDetailDisableBtn"
                    interactable: false
                    text: "已领取"
                }
            }
        }
    }
}
