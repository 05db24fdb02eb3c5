import QtQuick
import engine
import kit

// The photo album: nine pieces of one picture of the bay, each found on a puzzle cell, a new one marked until the
// album has been looked at; the whole picture pays a bonus once.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 650
        height: 1110
        title: "小镇相册"
        closeName: "monopolyCollectCloseBtn"

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 576
            height: 576
            radius: Theme.radius
            color: "#e9d2a8"
            border.color: "#c79a62"
            border.width: 6

            Grid {
                anchors.centerIn: parent
                columns: 3
                spacing: 6

                Repeater {
                    model: 9

                    Item {
                        id: slot

                        required property int index

                        width: 180
                        height: 180

                        Rectangle {
                            anchors.fill: parent
                            radius: 10
                            color: "#f6e7c8"
                            border.color: "#d8b98a"
                            border.width: 3

                            Caption {
                                anchors.centerIn: parent
                                text: slot.index + 1
                                fontSize: Theme.fontTitle
                                outline: "#c79a62"
                            }
                        }
                        Picture {
                            objectName: "collect"
                            visible: false
                            anchors.fill: parent
                            key: "Monopoly/photo_" + slot.index

                            Picture {
                                objectName: "new"
                                visible: false
                                x: 118
                                y: 4
                                width: 58
                                height: 40
                                key: "Monopoly/new"
                            }
                        }
                    }
                }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 600
            text: "集齐奖励"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.textSoft
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 634
            spacing: 60

            RewardSlot {
                picture: "Piece/3601"
                amount: "x80"
            }
            RewardSlot {
                picture: "Piece/3602"
                amount: "x200"
            }
        }
        Label {
            objectName: "monopolyCollectTip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 836
            text: "集齐全部拼图可领取奖励"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
        }
        GlossButton {
            objectName: "monopolyCollectReceiveBtn"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 260
            height: 100
            tone: "orange"
            text: "领取"
        }
    }
}
