import QtQuick
import engine
import kit

// The points ladder's window: a lilac garden banner with what the whole ladder pays and the time left today, the step
// being climbed with its reward and bar, and below it every step down a ladder whose rail fills as the player climbs.
// The rules fold out over the ladder.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    EventFrame {
        id: frame

        width: 700
        title: "彩蝶花梯"

        // ---- The banner ----
        Rectangle {
            id: banner

            x: 0
            y: 8
            width: parent.width
            height: 236
            radius: Theme.radius
            border.color: "#c99be6"
            border.width: 3

            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "#fbe9ff"
                }
                GradientStop {
                    position: 1
                    color: "#e2baf5"
                }
            }

            Picture {
                objectName: "img_banner"
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 220
                height: 220
                key: "ButterFly/banner"
            }
            Row {
                x: 232
                y: 26
                spacing: 6

                Label {
                    objectName: "tmp_title"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 270
                    wrapMode: Text.WordWrap
                    text: "完成活动一共获得1    奖励"
                    fontSize: Theme.fontBody
                    bold: true
                    color: "#6a2f86"
                }
                Picture {
                    objectName: "go_energy1"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72
                    height: 72
                    key: "ButterFly/cardBag"
                }
                Picture {
                    objectName: "go_code1"
                    visible: false
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72
                    height: 72
                    key: "ButterFly/decorPoint"
                }
            }
            CountdownChip {
                objectName: "tmp_time"
                x: 240
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 22
                text: "1时1分"
            }
            GlossButton {
                objectName: "btn_detail"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                width: 96
                height: 72
                tone: "blue"
                text: "规则"
                fontSize: Theme.fontSmall
            }
        }

        // ---- The step being climbed ----
        Card {
            id: current

            x: 0
            y: banner.y + banner.height + Theme.spacing
            width: parent.width
            height: 170

            Rectangle {
                x: 22
                y: 12
                width: 110
                height: 110
                radius: width / 2
                color: "#f7e0ff"
                border.color: "#c99be6"
                border.width: 3

                Picture {
                    objectName: "img_reward"
                    anchors.centerIn: parent
                    width: 84
                    height: 84
                    key: "Icon/coin"
                }
            }
            Label {
                objectName: "tmp_count"
                x: 22
                y: 124
                width: 110
                horizontalAlignment: Text.AlignHCenter
                text: "x1"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            Label {
                x: 170
                y: 26
                text: "攒满花蜜，立刻领取奖励"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            KitBar {
                objectName: "slider_progess"
                x: 170
                y: 86
                width: parent.width - 200
                height: 48
                tone: "orange"
                value: 0.4
            }
            Caption {
                objectName: "tmp_progress"
                x: 170 + (parent.width - 200 - width) / 2
                y: 86 + (48 - height) / 2
                text: "8/20"
                fontSize: Theme.fontSmall
            }
        }

        // ---- The ladder ----
        Rectangle {
            id: well

            x: 0
            y: current.y + current.height + Theme.spacing
            width: parent.width
            height: parent.height - y
            radius: Theme.radius
            color: "#f3e2f7"
            border.color: "#d8b6e6"
            border.width: 3

            Flickable {
                objectName: "scroll_ladder"
                anchors.fill: parent
                anchors.margins: 6
                clip: true
                contentWidth: width
                contentHeight: ladder.height
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds

                Item {
                    id: ladder

                    width: parent.width
                    height: steps.height + 24

                    // The rail runs from the first step's badge to the last's, and fills from the top.
                    KitBar {
                        objectName: "slider_level"
                        x: 62 - width / 2
                        y: 12 + steps.rowHeight / 2 + (steps.height - steps.rowHeight) / 2 - height / 2
                        width: Math.max(0, steps.height - steps.rowHeight)
                        height: 30
                        rotation: 90
                        tone: "orange"
                        value: 0.3
                    }
                    Column {
                        id: steps

                        readonly property int rowHeight: 104

                        objectName: "transform_scrollContent"
                        x: 10
                        y: 12
                        width: parent.width - 20
                        spacing: 10
                    }
                }
            }
            // The rules fold out over the ladder.
            Rectangle {
                objectName: "transform_detailView"
                visible: false
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.cream
                border.color: "#c99be6"
                border.width: 3

                Column {
                    x: 30
                    y: 30
                    width: parent.width - 60
                    spacing: 22

                    Label {
                        text: "花梯怎么爬"
                        fontSize: Theme.fontTitle
                        bold: true
                        color: "#6a2f86"
                    }
                    Label {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: "1. 在棋盘上合成、完成订单、用钻石解开泡泡或购买物品，都能采到花蜜。"
                        fontSize: Theme.fontBody
                    }
                    Label {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: "2. 花蜜攒满一阶，马上送上这一阶的奖励，一次多攒几阶也一阶不少。"
                        fontSize: Theme.fontBody
                    }
                    Label {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: "3. 每天零点花梯重新开始，记得当天爬到顶哦！"
                        fontSize: Theme.fontBody
                    }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 140
                        height: 140
                        key: "ButterFly/banner"
                    }
                }
                GlossButton {
                    objectName: "btn_detailClose"
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24
                    width: 240
                    height: 88
                    tone: "blue"
                    text: "知道了"
                }
            }
        }

        Template {
            objectName: "butterFlyItem"

            Item {
                width: parent ? parent.width : 600
                height: 104

                Picture {
                    objectName: "img_Bg"
                    x: 96
                    y: 0
                    width: parent.width - 96
                    height: parent.height
                    key: "ButterFly/rowAhead"
                }
                Picture {
                    objectName: "img_levelBg"
                    x: 52 - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 84
                    height: 84
                    key: "ButterFly/levelAhead"

                    Caption {
                        objectName: "tmp_level"
                        anchors.centerIn: parent
                        text: "1"
                        fontSize: Theme.fontBody
                    }
                }
                Rectangle {
                    x: 126
                    anchors.verticalCenter: parent.verticalCenter
                    width: 84
                    height: 84
                    radius: width / 2
                    color: "#fff6fd"
                    border.color: "#e3c3f0"
                    border.width: 3

                    Picture {
                        objectName: "img_icon"
                        anchors.centerIn: parent
                        width: 66
                        height: 66
                        key: "Icon/coin"
                    }
                }
                Label {
                    objectName: "tmp_count"
                    x: 232
                    anchors.verticalCenter: parent.verticalCenter
                    text: "x1"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                }
                Picture {
                    objectName: "go_lock"
                    anchors.right: parent.right
                    anchors.rightMargin: 26
                    anchors.verticalCenter: parent.verticalCenter
                    width: 60
                    height: 60
                    key: "ButterFly/lock"
                }
                Picture {
                    objectName: "go_check"
                    visible: false
                    anchors.right: parent.right
                    anchors.rightMargin: 26
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 64
                    key: "ButterFly/check"
                }
            }
        }
    }
}
