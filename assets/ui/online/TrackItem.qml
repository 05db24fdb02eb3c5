import QtQuick
import engine
import kit

// One pack of the cycle-pack chain: up to three rewards with their counts, and its price button, under a lock while
// an earlier pack is still to be taken.
Card {
    id: root

    property color accent: "#d6f5ec"

    width: 600
    height: 140

    Rectangle {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -3
        width: 360
        height: 110
        radius: Theme.radius
        color: root.accent

        Row {
            anchors.centerIn: parent
            spacing: 18

            Repeater {
                model: 3

                Picture {
                    objectName: "icon"
                    width: 92
                    height: 92
                    key: "Icon/gift"

                    Item {
                        objectName: "count"

                        property alias text: amount.text

                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: -10
                        width: amount.implicitWidth + 16
                        height: 36

                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: "#8a5a35"
                            border.color: Theme.white
                            border.width: 2
                        }
                        Label {
                            id: amount

                            anchors.centerIn: parent
                            text: "x2"
                            fontSize: Theme.fontMin
                            bold: true
                            color: Theme.white
                        }
                    }
                }
            }
        }
    }
    GlossButton {
        objectName: "buyBtn"
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -3
        width: 190
        height: 96
        captionName: "price"
        text: "￥6"
        // A pack behind the lock is grey, the tone of what cannot be used yet; its tap says why.
        tone: lock.visible ? "grey" : "green"

        Item {
            id: lock

            objectName: "lock"
            anchors.fill: parent

            Picture {
                x: -14
                y: -18
                width: 56
                height: 56
                key: "Icon/lock"
            }
        }
    }
}
