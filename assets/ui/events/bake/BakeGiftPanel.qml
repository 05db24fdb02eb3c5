import QtQuick
import engine
import kit

// The bake page's gift shop: the pack of the player's tier with its price, and beneath it the free pack that the paid
// one unlocks. Each pack shows three rewards, its price and its free marker.
Item {
    id: root

    width: 640
    height: 820

    WindowFrame {
        anchors.fill: parent
        title: "烘焙礼包"
        closeName: "btn_closeGift"

        CountdownChip {
            objectName: "tmp_giftTime"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            text: "2日20时"
        }
        Column {
            objectName: "tran_rewards"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            spacing: Theme.spacing

            BakeGiftPack {
                objectName: "goods0"
                tone: "blue"
                buttonTone: "green"
                buttonText: "购买"
            }
            BakeGiftPack {
                objectName: "goods1"
                tone: "cream"
                buttonTone: "orange"
                buttonText: "领取"

                // The free pack stays locked until the paid one is bought.
                Rectangle {
                    objectName: "go_lock"
                    anchors.fill: parent
                    radius: 20
                    color: "#a0fff3d9"

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 6
                        width: 84
                        height: 84
                        key: "Bake/lock"
                    }
                    // On a sticker of its own, so that it reads clearly over the faded pack; over the pictures'
                    // lower edge, so that the counts beneath still show what the pack holds.
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 90
                        width: lockText.implicitWidth + 48
                        height: 48
                        radius: 24
                        color: Theme.cream
                        border.color: Theme.frame
                        border.width: 3

                        Label {
                            id: lockText

                            anchors.centerIn: parent
                            text: "购买上方礼包后解锁"
                            fontSize: Theme.fontSmall
                            color: Theme.text
                        }
                    }
                }
            }
        }
    }
}
