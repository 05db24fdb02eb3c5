import QtQuick
import engine
import kit

// The growth fund: bought once, then one reward for each level reached, claimed row by row.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 1320
        title: "成长基金"

        Item {
            id: head

            anchors.left: parent.left
            anchors.right: parent.right
            height: 330

            Rectangle {
                x: 0
                y: 0
                width: 190
                height: 190
                radius: 95
                color: "#d9f5c8"

                Picture {
                    anchors.centerIn: parent
                    width: 170
                    height: 170
                    key: "Offer/fund"
                }
            }
            Column {
                x: 210
                y: 16
                spacing: 12

                Label {
                    width: 400
                    text: "达到等级即可领取丰厚奖励"
                    fontSize: Theme.fontBody
                    bold: true
                    color: "#2f8a3a"
                }
                Label {
                    objectName: "description"
                    width: 400
                    text: "累计可获得<size=33>4380<sprite=0></size>和<size=33>1800<sprite=2></size>"
                    fontSize: Theme.fontSmall
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                KitBar {
                    objectName: "progress"
                    width: 400
                    value: 0.3
                }
            }
            TapArea {
                objectName: "payBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 360
                height: 110
                text: "￥128"

                Skeleton {
                    objectName: "spine"
                    anchors.fill: parent
                    skeleton: "FundPay"
                }
                Caption {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -3
                    text: parent.text
                    fontSize: Theme.fontButton
                    outline: "#a85a0a"
                }
            }
        }
        KitList {
            listName: "rowPanel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: head.bottom
            anchors.topMargin: Theme.spacing
            anchors.bottom: parent.bottom
            spacing: 12

            Template {
                objectName: "fundItem"

                Card {
                    width: 584
                    height: 160

                    // The parts that a row's state shows wait hidden until the row is drawn.
                    Picture {
                        objectName: "flower"
                        visible: false
                        x: -14
                        y: -14
                        width: 70
                        height: 70
                        key: "Offer/fund_flower"
                    }
                    Picture {
                        objectName: "levelIcon"
                        x: 24
                        y: 26
                        width: 100
                        height: 100
                        key: "Offer/fund_level"

                        Caption {
                            objectName: "reachedText"
                            visible: false
                            anchors.centerIn: parent
                            text: "8"
                            fontSize: 44
                            outline: "#a85a0a"
                        }
                        Caption {
                            objectName: "unreachedText"
                            visible: false
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: 16
                            text: "8"
                            fontSize: 34
                            outline: Theme.text
                        }
                    }
                    Row {
                        objectName: "rewards"
                        x: 146
                        y: 12
                        spacing: 10

                        Repeater {
                            model: 3

                            RewardSlot {
                                iconSize: 70
                                picture: "Icon/gem"
                                amount: "x200"
                            }
                        }
                    }
                    GlossButton {
                        objectName: "detailBtn"
                        x: 350
                        y: 8
                        width: 64
                        height: 64
                        tone: "blue"
                        text: "i"
                    }
                    Rectangle {
                        objectName: "lockMask"
                        visible: false
                        anchors.fill: parent
                        radius: Theme.radius
                        color: "#55ffffff"
                    }
                    GlossButton {
                        objectName: "claimBtn"
                        visible: false
                        x: 424
                        y: 36
                        width: 140
                        height: 80
                        tone: "orange"
                        text: "领取"
                    }
                    Label {
                        objectName: "claimedMark"
                        visible: false
                        x: 424
                        y: 100
                        width: 140
                        horizontalAlignment: Text.AlignHCenter
                        text: "已领取"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: "#2f8a3a"
                    }
                    Picture {
                        objectName: "checkMark"
                        visible: false
                        x: 456
                        y: 24
                        width: 76
                        height: 76
                        key: "Icon/check"
                    }
                    Label {
                        objectName: "bottomText"
                        visible: false
                        x: 404
                        y: 104
                        width: 180
                        horizontalAlignment: Text.AlignHCenter
                        text: "购买立即获得"
                        fontSize: Theme.fontMin
                        bold: true
                        color: Theme.red.face
                    }
                }
            }
        }
    }
}
