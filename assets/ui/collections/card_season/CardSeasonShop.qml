import QtQuick
import engine
import kit

// The star shop inside the season page: the stars that duplicates are worth, and four rows of goods, each with its
// price in stars, its goods in a bubble and its buy button. The mask closes an open bubble.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 680
        height: 1120
        title: "星星商店"
        closeName: "btn_close"

        Label {
            objectName: "tmp_star"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            text: "你有：12颗重复卡牌星星"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
        }
        Column {
            objectName: "go_shopItems"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            spacing: 14

            Repeater {
                model: 4

                Card {
                    id: row

                    required property int index

                    objectName: "shopItem"
                    width: 600
                    height: 220

                    Picture {
                        objectName: "img_goods"
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        width: 150
                        height: 150
                        key: "CardBag/" + (row.index + 1)
                    }
                    Row {
                        x: 190
                        y: 40
                        spacing: 6

                        Picture {
                            width: 52
                            height: 52
                            key: "CardSeason/star_full"
                        }
                        Caption {
                            objectName: "tmp_starNum"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "10"
                            fontSize: Theme.fontHeading
                        }
                    }
                    Label {
                        x: 190
                        y: 110
                        text: "星星兑换"
                        fontSize: Theme.fontSmall
                        color: Theme.textSoft
                    }
                    GlossButton {
                        objectName: "btn_detail"
                        anchors.right: btnBuy.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 72
                        height: 72
                        tone: "blue"
                        text: "?"
                    }
                    GlossButton {
                        id: btnBuy

                        objectName: "btn_buy"
                        anchors.right: parent.right
                        anchors.rightMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        width: 170
                        height: 92
                        text: "兑换"
                    }
                    // The goods of the row, shown by its detail button.
                    Rectangle {
                        visible: false
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 380
                        height: 200
                        radius: Theme.radius
                        color: Theme.cardFace
                        border.color: Theme.frame
                        border.width: 4

                        Row {
                            objectName: "layout_Reward"
                            anchors.centerIn: parent
                            spacing: 14

                            Repeater {
                                model: 3

                                RewardSlot {
                                    iconSize: 64
                                    amountSize: Theme.fontSmall
                                    picture: "Piece/3601"
                                    amount: "x30"
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    TapArea {
        objectName: "btn_detailMask"
        visible: false
        anchors.fill: parent
    }
}
