import QtQuick
import engine
import kit

// The bake page's gift shop: the pack of the player's tier with its price, and beneath it the free pack that the paid
// one unlocks. Each pack shows three rewards and, as its fourth child, its price and its free marker.
Item {
    id: root

    width: 640
    height: 820

    WindowFrame {
        anchors.fill: parent
        title: "烘焙礼包"
        closeName: "btn_close"

        CountdownChip {
            objectName: "tmp_time"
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
                tone: "blue"
                buttonName: "btn_pay1"
                buttonTone: "green"
                buttonText: "购买"
            }
            BakeGiftPack {
                tone: "cream"
                buttonName: "btn_pay2"
                buttonTone: "orange"
                buttonText: "领取"

                // The free pack stays locked until the paid one is bought.
                Rectangle {
                    objectName: "go_lock"
                    anchors.fill: parent
                    radius: 20
                    color: "#a0fff3d9"

                    Picture {
                        anchors.centerIn: parent
                        width: 96
                        height: 96
                        key: "Bake/lock"
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 12
                        text: "购买上方礼包后解锁"
                        fontSize: Theme.fontSmall
                        color: Theme.text
                    }
                }
            }
        }
    }
}
