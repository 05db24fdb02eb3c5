import QtQuick
import engine
import kit

// The rules of the dice board, which come in one after another: the roll from the top left, an arrow, the cells
// from the right, an arrow, then the exchange grows in at the bottom. The game places and fades the steps, which sit
// in `steps` in that order after its heading.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 1180
        title: "活动规则"
        closeName: "monopolyRulesCloseBtn"

        Item {
            objectName: "steps"
            anchors.fill: parent

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                text: "掷骰子，环游贝壳湾"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
            Item {
                objectName: "rule1"
                x: parent.width / 2 - 255
                y: parent.height / 2 - 316 - height / 2
                width: 420
                height: 190
                transformOrigin: Item.Left

                Card {
                    width: 190
                    height: 190

                    Picture {
                        anchors.centerIn: parent
                        width: 170
                        height: 170
                        key: "Monopoly/rule_1"
                    }
                }
                Label {
                    x: 206
                    anchors.verticalCenter: parent.verticalCenter
                    width: 214
                    text: "每颗骰子前进1到6格"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
            }
            Picture {
                objectName: "ruleArrow1"
                x: parent.width / 2 + 60
                y: parent.height / 2 - 210
                width: 110
                height: 110
                rotation: 30
                key: "Monopoly/arrow"
            }
            Item {
                objectName: "rule2"
                x: parent.width / 2 + 255 - width
                y: parent.height / 2 + 124 - height / 2
                width: 420
                height: 190
                transformOrigin: Item.Right

                Label {
                    x: 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 214
                    text: "停下的格子发放奖励，拼图格送一片相册拼图"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignRight
                }
                Card {
                    x: 230
                    width: 190
                    height: 190

                    Picture {
                        anchors.centerIn: parent
                        width: 170
                        height: 170
                        key: "Monopoly/rule_2"
                    }
                }
            }
            Picture {
                objectName: "ruleArrow2"
                x: parent.width / 2 - 170
                y: parent.height / 2 + 230
                width: 110
                height: 110
                rotation: 150
                key: "Monopoly/arrow"
            }
            Item {
                objectName: "rule3"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - 16
                width: 540
                height: 190

                Card {
                    width: 190
                    height: 190

                    Picture {
                        anchors.centerIn: parent
                        width: 170
                        height: 170
                        key: "Monopoly/rule_3"
                    }
                }
                Label {
                    x: 206
                    anchors.verticalCenter: parent.verticalCenter
                    width: 330
                    text: "用积分兑换奖励和小镇装饰，剩余积分结束时换成体力"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
