import QtQuick
import kit

// The monthly decoration event's shop over its page: the energy packs, two of them limited to one a day and one a
// cycle.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        closeName: "eventShopCloseBtn"
        anchors.centerIn: parent
        width: 680
        height: 1000
        title: "装扮商店"

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            columns: 3
            spacing: 14

            Repeater {
                model: 5

                DecorShopCard {
                    id: offer

                    required property int index

                    objectName: "eventShopRow"
                    picture: "Piece/3602"
                    accent: offer.index < 3 ? Theme.disc : Theme.discBlue
                    name: offer.index < 3 ? "体力补给" : "限时体力"
                    amount: "x20"
                }
            }
        }
    }
}
