import QtQuick
import engine
import kit

// Energy for the board: a full charge of 100 for gems, whose price rises with each purchase of the day, and beside
// it a little for a video, a few times a day and some minutes apart.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 640
        title: "补充体力"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacing
            spacing: Theme.padding

            // The video's offer.
            Card {
                objectName: "buyEnergyVideo"
                width: 270
                height: 470
                tone: "blue"

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.padding
                    spacing: Theme.spacing

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 170
                        height: 170
                        key: "Energy/video"
                    }
                    Caption {
                        objectName: "buyEnergyVideoReward"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "+15"
                        fontSize: Theme.fontBig
                        outline: Theme.blue.ink
                    }
                    Label {
                        objectName: "buyEnergyVideoLeft"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "今日剩余3次"
                        fontSize: Theme.fontSmall
                        color: Theme.textSoft
                    }
                }
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.padding
                    width: 220
                    height: Theme.buttonHeight

                    Rectangle {
                        anchors.centerIn: parent
                        width: cd.implicitWidth + 40
                        height: Theme.chipHeight
                        radius: height / 2
                        color: Theme.chipFace
                        border.color: Theme.chipEdge
                        border.width: 3

                        Row {
                            anchors.centerIn: parent
                            spacing: 6

                            Picture {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 34
                                height: 34
                                key: "Icon/clock"
                            }
                            Label {
                                id: cd

                                objectName: "buyEnergyVideoCd"
                                anchors.verticalCenter: parent.verticalCenter
                                text: "04:59"
                                fontSize: Theme.fontBody
                                bold: true
                                color: Theme.text
                            }
                        }
                    }
                    GlossButton {
                        objectName: "buyEnergyVideoBtn"
                        anchors.fill: parent
                        tone: "blue"
                        text: "<sprite=3> 免费"
                    }
                }
            }
            // A full charge for gems.
            Card {
                width: 270
                height: 470

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.padding
                    spacing: Theme.spacing

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 170
                        height: 170
                        key: "Energy/full"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "+100"
                        fontSize: Theme.fontBig
                        outline: Theme.green.ink
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "体力全满，继续合成"
                        fontSize: Theme.fontSmall
                        color: Theme.textSoft
                    }
                }
                GlossButton {
                    objectName: "buyEnergyStartBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.padding
                    width: 220
                    height: Theme.buttonHeight

                    Row {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -3
                        spacing: 4

                        Picture {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            height: 44
                            key: "Icon/gem"
                        }
                        Caption {
                            objectName: "buyEnergyCost"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "10"
                            fontSize: Theme.fontButton
                            outline: Theme.green.ink
                        }
                    }
                }
            }
        }
    }
}
