import QtQuick
import engine
import kit

// Three energy packs, of which the player picks one before the offer runs out.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 660
        title: "三选一礼包"

        Column {
            anchors.fill: parent
            spacing: Theme.spacing

            CountdownChip {
                objectName: "countDown"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "23时59分"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                OfferCard {
                    picture: "Offer/energy_0"
                    accent: "#d6f5c2"
                    name: "小份体力"
                    buttonName: "payBtn"
                    price: "￥3"
                    slots: 2
                }
                OfferCard {
                    picture: "Offer/energy_1"
                    accent: "#c2ecf5"
                    name: "中份体力"
                    buttonName: "payBtn"
                    price: "￥12"
                    slots: 2
                }
                OfferCard {
                    picture: "Offer/energy_2"
                    accent: "#f5d6f0"
                    name: "大份体力"
                    buttonName: "payBtn"
                    price: "￥30"
                    slots: 2
                }
            }
        }
    }
}
