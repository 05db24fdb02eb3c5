import QtQuick
import engine
import kit

// The race's extra shop: three packs in cards, each with its rewards, its price and its buy button, under the race's
// clock.
WindowFrame {
    anchors.fill: parent
    title: "竞速补给"
    closeName: "btn_close"

    CountdownChip {
        objectName: "tmp_time"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        text: "1日1时"
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        spacing: Theme.spacing

        Card {
            objectName: "goods0"
            width: 600
            height: 200
            tone: "blue"

            Row {
                objectName: "goodsPanel"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Item {
                    objectName: "cell0"
                    width: 112
                    height: 160

                    RewardSlot {
                        anchors.centerIn: parent
                        iconSize: 64
                        amountSize: Theme.fontSmall
                        picture: "Icon/gem"
                        amount: "x20"
                    }
                    TapArea {
                        objectName: "info"
                        visible: false
                        anchors.right: parent.right
                        y: 0
                        width: 64
                        height: 64

                        Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: Theme.blue.face
                            border.color: Theme.white
                            border.width: 3

                            Label {
                                anchors.centerIn: parent
                                text: "i"
                                fontSize: Theme.fontMin
                                color: Theme.white
                                bold: true
                            }
                        }
                    }
                }
                Item {
                    objectName: "cell1"
                    width: 112
                    height: 160

                    RewardSlot {
                        anchors.centerIn: parent
                        iconSize: 64
                        amountSize: Theme.fontSmall
                        picture: "Icon/gem"
                        amount: "x20"
                    }
                    TapArea {
                        objectName: "info"
                        visible: false
                        anchors.right: parent.right
                        y: 0
                        width: 64
                        height: 64

                        Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: Theme.blue.face
                            border.color: Theme.white
                            border.width: 3

                            Label {
                                anchors.centerIn: parent
                                text: "i"
                                fontSize: Theme.fontMin
                                color: Theme.white
                                bold: true
                            }
                        }
                    }
                }
                Item {
                    objectName: "cell2"
                    width: 112
                    height: 160

                    RewardSlot {
                        anchors.centerIn: parent
                        iconSize: 64
                        amountSize: Theme.fontSmall
                        picture: "Icon/gem"
                        amount: "x20"
                    }
                    TapArea {
                        objectName: "info"
                        visible: false
                        anchors.right: parent.right
                        y: 0
                        width: 64
                        height: 64

                        Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: Theme.blue.face
                            border.color: Theme.white
                            border.width: 3

                            Label {
                                anchors.centerIn: parent
                                text: "i"
                                fontSize: Theme.fontMin
                                color: Theme.white
                                bold: true
                            }
                        }
                    }
                }
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                PriceTag {
                    objectName: "price"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "￥6"
                }
                GlossButton {
                    objectName: "payBtn"
                    width: 180
                    height: 80
                    text: "购买"
                }
            }
        }
        Card {
            objectName: "goods1"
            width: 600
            height: 200
            tone: "cream"

            Row {
                objectName: "goodsPanel"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Item {
                    objectName: "cell0"
                    width: 112
                    height: 160

                    RewardSlot {
                        anchors.centerIn: parent
                        iconSize: 64
                        amountSize: Theme.fontSmall
                        picture: "Icon/gem"
                        amount: "x20"
                    }
                    TapArea {
                        objectName: "info"
                        visible: false
                        anchors.right: parent.right
                        y: 0
                        width: 64
                        height: 64

                        Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: Theme.blue.face
                            border.color: Theme.white
                            border.width: 3

                            Label {
                                anchors.centerIn: parent
                                text: "i"
                                fontSize: Theme.fontMin
                                color: Theme.white
                                bold: true
                            }
                        }
                    }
                }
                Item {
                    objectName: "cell1"
                    width: 112
                    height: 160

                    RewardSlot {
                        anchors.centerIn: parent
                        iconSize: 64
                        amountSize: Theme.fontSmall
                        picture: "Icon/gem"
                        amount: "x20"
                    }
                    TapArea {
                        objectName: "info"
                        visible: false
                        anchors.right: parent.right
                        y: 0
                        width: 64
                        height: 64

                        Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: Theme.blue.face
                            border.color: Theme.white
                            border.width: 3

                            Label {
                                anchors.centerIn: parent
                                text: "i"
                                fontSize: Theme.fontMin
                                color: Theme.white
                                bold: true
                            }
                        }
                    }
                }
                Item {
                    objectName: "cell2"
                    width: 112
                    height: 160

                    RewardSlot {
                        anchors.centerIn: parent
                        iconSize: 64
                        amountSize: Theme.fontSmall
                        picture: "Icon/gem"
                        amount: "x20"
                    }
                    TapArea {
                        objectName: "info"
                        visible: false
                        anchors.right: parent.right
                        y: 0
                        width: 64
                        height: 64

                        Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: Theme.blue.face
                            border.color: Theme.white
                            border.width: 3

                            Label {
                                anchors.centerIn: parent
                                text: "i"
                                fontSize: Theme.fontMin
                                color: Theme.white
                                bold: true
                            }
                        }
                    }
                }
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                PriceTag {
                    objectName: "price"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "￥6"
                }
                GlossButton {
                    objectName: "payBtn"
                    width: 180
                    height: 80
                    text: "购买"
                }
            }
        }
        Card {
            objectName: "goods2"
            width: 600
            height: 200
            tone: "cream"

            Row {
                objectName: "goodsPanel"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Item {
                    objectName: "cell0"
                    width: 112
                    height: 160

                    RewardSlot {
                        anchors.centerIn: parent
                        iconSize: 64
                        amountSize: Theme.fontSmall
                        picture: "Icon/gem"
                        amount: "x20"
                    }
                    TapArea {
                        objectName: "info"
                        visible: false
                        anchors.right: parent.right
                        y: 0
                        width: 64
                        height: 64

                        Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: Theme.blue.face
                            border.color: Theme.white
                            border.width: 3

                            Label {
                                anchors.centerIn: parent
                                text: "i"
                                fontSize: Theme.fontMin
                                color: Theme.white
                                bold: true
                            }
                        }
                    }
                }
                Item {
                    objectName: "cell1"
                    width: 112
                    height: 160

                    RewardSlot {
                        anchors.centerIn: parent
                        iconSize: 64
                        amountSize: Theme.fontSmall
                        picture: "Icon/gem"
                        amount: "x20"
                    }
                    TapArea {
                        objectName: "info"
                        visible: false
                        anchors.right: parent.right
                        y: 0
                        width: 64
                        height: 64

                        Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: Theme.blue.face
                            border.color: Theme.white
                            border.width: 3

                            Label {
                                anchors.centerIn: parent
                                text: "i"
                                fontSize: Theme.fontMin
                                color: Theme.white
                                bold: true
                            }
                        }
                    }
                }
                Item {
                    objectName: "cell2"
                    width: 112
                    height: 160

                    RewardSlot {
                        anchors.centerIn: parent
                        iconSize: 64
                        amountSize: Theme.fontSmall
                        picture: "Icon/gem"
                        amount: "x20"
                    }
                    TapArea {
                        objectName: "info"
                        visible: false
                        anchors.right: parent.right
                        y: 0
                        width: 64
                        height: 64

                        Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: Theme.blue.face
                            border.color: Theme.white
                            border.width: 3

                            Label {
                                anchors.centerIn: parent
                                text: "i"
                                fontSize: Theme.fontMin
                                color: Theme.white
                                bold: true
                            }
                        }
                    }
                }
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                PriceTag {
                    objectName: "price"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "￥6"
                }
                GlossButton {
                    objectName: "payBtn"
                    width: 180
                    height: 80
                    text: "购买"
                }
            }
        }
    }
}
