import QtQuick
import engine
import kit

// The community's gift shop: what the day sells, each with its price and what is left. Built into its page of the
// community window the first time the shop opens.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        anchors.centerIn: parent
        width: 690
        height: 960
        title: "礼物店"
        closeName: "communityShopCloseBtn"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "每日刷新"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            CountdownChip {
                objectName: "communityShopCountDown"
                text: ""
            }
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            columns: 3
            spacing: 16

            Repeater {
                model: 6

                Card {
                    objectName: "goods"
                    width: 196
                    height: 330

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 14
                        width: 136
                        height: 136
                        radius: width / 2
                        color: Theme.disc
                    }
                    Picture {
                        objectName: "icon"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 22
                        width: 120
                        height: 120
                    }
                    Label {
                        objectName: "count"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 166
                        text: "剩余：0"
                        fontSize: Theme.fontSmall
                        color: Theme.textSoft
                    }
                    GlossButton {
                        objectName: "buyBtn"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 220
                        width: 166
                        height: 80

                        Row {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -4
                            spacing: 6

                            Picture {
                                objectName: "currency"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 44
                                height: 44
                                key: "Icon/gem"
                            }
                            Caption {
                                objectName: "price"
                                anchors.verticalCenter: parent.verticalCenter
                                text: ""
                            }
                        }
                    }
                    Label {
                        objectName: "empty"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 236
                        text: "已售罄"
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.textSoft
                        visible: false
                    }
                }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            text: "礼物可以送给居民，提升好感度"
            fontSize: Theme.fontSmall
            color: Theme.textSoft
        }
    }
}
