import QtQuick
import engine
import kit

// The monthly decoration event's page: the time left and the points held, the road of collection gifts, the twelve
// decorations to redeem, and the buttons to the board, the instructions and the shop. The instructions and the shop
// open over it as sub-pages.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1330
        title: "装扮季"

        Picture {
            objectName: "eventBanner"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 640
            height: 200
            key: "MonthEVent/1/banner"
        }
        CountdownChip {
            objectName: "eventCountDown"
            x: 12
            y: 150
            text: "13日23时"
        }
        Rectangle {
            x: parent.width - width - 12
            y: 150
            width: 200
            height: Theme.chipHeight
            radius: height / 2
            color: Theme.chipFace
            border.color: Theme.chipEdge
            border.width: 3

            Picture {
                objectName: "eventPointIcon"
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 52
                key: "Piece/2901"
            }
            Label {
                objectName: "eventPoint"
                x: 64
                anchors.verticalCenter: parent.verticalCenter
                text: "0"
                fontSize: Theme.fontCaption
                bold: true
                color: Theme.text
            }
        }
        Rectangle {
            objectName: "eventMultipleIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 170
            height: Theme.chipHeight
            radius: height / 2
            color: Theme.alert
            border.color: Theme.white
            border.width: 3
            visible: false

            Caption {
                anchors.centerIn: parent
                text: "积分翻倍"
                fontSize: Theme.fontSmall
            }
        }
        // The collection road: the bar of decorations collected, with the gifts for 3, 6 and all 12 along it.
        Item {
            x: 40
            y: 236
            width: 560
            height: 150

            ProgressBar {
                objectName: "eventRedeemProgress"
                x: 20
                y: 90
                width: 500
                height: 34
                color: Theme.frame
            }
            Repeater {
                model: 3

                TapArea {
                    id: gift

                    required property int index

                    objectName: "eventGiftBtn"
                    x: 20 + [125, 250, 500][gift.index] - width / 2
                    y: 0
                    width: 104
                    height: 104

                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.disc
                        border.color: Theme.frame
                        border.width: 5
                    }
                    Picture {
                        objectName: "icon"
                        anchors.centerIn: parent
                        width: 80
                        height: 80
                        key: ["Piece/3700", "Piece/3800", "MonthEvent/1/12_1"][gift.index]
                    }
                    Picture {
                        objectName: "badge"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: -6
                        anchors.bottomMargin: -6
                        width: 44
                        height: 44
                        key: "Icon/check"
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height + 28
                        text: ["3", "6", "12"][gift.index]
                        fontSize: Theme.fontMin
                        bold: true
                        color: Theme.textSoft
                    }
                }
            }
        }
        KitList {
            objectName: "eventRedeemList"
            listName: "eventRedeemPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 410
            width: 640
            height: 690
            columns: 3
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            spacing: 24

            GlossButton {
                objectName: "eventInstructionBtn"
                width: 110
                height: 92
                tone: "blue"
                text: "?"
            }
            GlossButton {
                objectName: "eventStartBtn"
                captionName: "eventStartLabel"
                width: 260
                height: 92
                tone: "green"
                text: "开始"
            }
            GlossButton {
                objectName: "eventShopBtn"
                width: 180
                height: 92
                tone: "orange"
                text: "商店"
            }
        }
    }
    Template {
        objectName: "eventItem"

        Card {
            width: 190
            height: 300

            Rectangle {
                objectName: "frame"
                anchors.fill: parent
                anchors.margins: -4
                radius: Theme.radius + 4
                color: "transparent"
                border.color: Theme.frame
                border.width: 5
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                width: 130
                height: 130
                radius: 65
                color: Theme.disc

                Picture {
                    objectName: "icon"
                    anchors.centerIn: parent
                    width: 118
                    height: 118
                }
            }
            Label {
                objectName: "nameText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 150
                width: parent.width - 12
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: "条纹沙滩伞"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.text
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 184
                spacing: 4

                Picture {
                    objectName: "pointIcon"
                    width: 36
                    height: 36
                    key: "Piece/2901"
                }
                Label {
                    objectName: "pointText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "200"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.text
                }
            }
            GlossButton {
                objectName: "button"
                captionName: "buttonLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 160
                height: 68
                fontSize: Theme.fontBody
                tone: "green"
                text: "预览"
            }
        }
    }
    // The instructions and the shop are built the first time each opens.
    Item {
        objectName: "eventInstructionPage"
        anchors.fill: parent
        visible: false
    }
    Item {
        objectName: "eventShopPage"
        anchors.fill: parent
        visible: false
    }
    Template {
        objectName: "eventInstructionTemplate"

        RulesPanel {
            closeName: "eventInstructionCloseBtn"
            title: "活动说明"

            RulesStep {
                objectName: "step1"
                row: 0
                key: "Icon/task"
                text: "完成订单，获得装扮积分。周六18点到20点积分翻倍！"
            }
            RulesArrow {
                objectName: "arrow1"
                row: 0
            }
            RulesStep {
                objectName: "step2"
                row: 1
                key: "MonthEvent/1/0_1"
                text: "用积分兑换装饰，把它们摆在小镇里"
            }
            RulesArrow {
                objectName: "arrow2"
                row: 1
            }
            RulesStep {
                objectName: "step3"
                row: 2
                key: "Piece/3800"
                text: "集齐3件、6件和全部装饰，还有额外奖励"
            }
        }
    }
    Template {
        objectName: "eventShopTemplate"

        Item {
            anchors.fill: parent

            Backdrop {
            }
            WindowFrame {
                objectName: "panel"
                closeName: "eventShopCloseBtn"
                anchors.centerIn: parent
                width: 680
                height: 1000
                title: "装扮商店"

                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    columns: 3
                    spacing: 14

                    Repeater {
                        model: 5

                        DecorShopCard {
                            id: offer

                            required property int index

                            objectName: "eventShopRow"
                            picture: "Piece/3602"
                            accent: offer.index < 3 ? Theme.disc : Theme.discBlue
                            name: offer.index < 3 ? "体力补给" : "限时体力"
                            amount: "x20"
                        }
                    }
                }
            }
        }
    }
}
