import QtQuick
import engine
import kit

// One pack on offer, shared by every pack page: its own picture on a disc of its own colour, a name, the row of
// rewards it holds (`rewards`, filled by the game) and the green price button (`buyBtn`, named by `buttonName`).
Card {
    id: root

    property alias picture: art.key
    property alias name: title.text
    property color accent: Theme.frame
    property alias price: button.text
    property alias buttonName: button.objectName
    property alias rewardsName: row.objectName
    property int slots: 3
    /// A line over the price button, such as a purchase limit; named by `noteName`.
    property alias note: noteLabel.text
    property alias noteName: noteLabel.objectName

    width: 200
    height: 420

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 130
            height: 130
            radius: 65
            color: root.accent

            Picture {
                id: art

                objectName: "art"
                anchors.centerIn: parent
                width: 110
                height: 110
            }
        }
        Label {
            id: title

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.fontSmall
            bold: true
            color: Theme.text
        }
        Row {
            id: row

            objectName: "rewards"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Repeater {
                model: root.slots

                RewardSlot {
                    iconSize: 40
                    amountSize: Theme.fontMin
                    picture: "Icon/gift"
                    amount: "x1"
                }
            }
        }
    }
    Label {
        id: noteLabel

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: button.top
        anchors.bottomMargin: 4
        fontSize: Theme.fontMin
        bold: true
        color: Theme.red.face
    }
    GlossButton {
        id: button

        objectName: "buyBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: root.width - 24
        height: 80
        text: "￥6"
    }
}
