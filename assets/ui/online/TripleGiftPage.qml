import QtQuick
import engine
import kit

// The three-day sale: three packs side by side, the first limited to three purchases.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 640
        title: "限时三连礼"

        Column {
            anchors.fill: parent
            spacing: Theme.spacing

            CountdownChip {
                objectName: "countDown"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "2日23时"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                OfferCard {
                    objectName: "pack"
                    picture: "Offer/triple_0"
                    accent: "#ffe1a8"
                    height: 460
                    name: "实惠礼包"
                    buttonName: "payBtn"
                    noteName: "limit"
                    note: "限购3次"
                }
                OfferCard {
                    objectName: "pack"
                    picture: "Offer/triple_1"
                    accent: "#c8e6ff"
                    height: 460
                    name: "豪华礼包"
                    buttonName: "payBtn"
                }
                OfferCard {
                    objectName: "pack"
                    picture: "Offer/triple_2"
                    accent: "#ffc8dc"
                    height: 460
                    name: "至尊礼包"
                    buttonName: "payBtn"
                }
            }
        }
    }
}
