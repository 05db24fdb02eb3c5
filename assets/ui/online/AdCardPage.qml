import QtQuick
import engine
import kit

// The ad-card offer: three bundles of cards, each of which pays for videos without watching them.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 640
        title: "广告卡"

        Column {
            anchors.fill: parent
            spacing: Theme.spacing

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "一张广告卡抵一次视频，奖励照拿"
                fontSize: Theme.fontBody
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                OfferCard {
                    picture: "Offer/adcard_0"
                    accent: "#bfe8ff"
                    name: "小包广告卡"
                    price: "￥6"
                    slots: 1
                }
                OfferCard {
                    picture: "Offer/adcard_1"
                    accent: "#ffd9a8"
                    name: "中包广告卡"
                    price: "￥18"
                    slots: 1
                }
                OfferCard {
                    picture: "Offer/adcard_2"
                    accent: "#ffc2d6"
                    name: "大包广告卡"
                    price: "￥30"
                    slots: 1
                }
            }
        }
    }
}
