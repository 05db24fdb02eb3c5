import QtQuick
import engine
import kit

// The monthly card: what it pays in all, and one tile per day of its run, claimed day by day.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 1160
        title: "月卡"

        Row {
            id: head

            x: 0
            y: 0
            spacing: Theme.spacing

            Picture {
                width: 150
                height: 150
                key: "Offer/monthly"
            }
            Column {
                spacing: 8

                Label {
                    objectName: "description"
                    width: 460
                    text: "累计可获得<size=40>1600<sprite=0></size>和<size=40>3100<sprite=2></size>"
                    fontSize: Theme.fontSmall
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                Row {
                    spacing: 12

                    Label {
                        text: "立即获得"
                        fontSize: Theme.fontSmall
                        color: Theme.text
                    }
                    Picture {
                        width: 34
                        height: 34
                        key: "Icon/gem"
                    }
                    Label {
                        objectName: "gemText"
                        text: "300"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                    }
                    Picture {
                        width: 34
                        height: 34
                        key: "Icon/energy"
                    }
                    Label {
                        objectName: "energyText"
                        text: "100"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                    }
                }
                // The number of days is written in white, so the line sits on a band of the card's colour.
                Rectangle {
                    objectName: "daysLeft"

                    property alias text: daysLeftText.text

                    width: daysLeftText.width + 28
                    height: daysLeftText.height + 8
                    radius: height / 2
                    color: "#8a6ae6"

                    Label {
                        id: daysLeftText

                        anchors.centerIn: parent
                        text: "当期权益剩余<size=30><color=#FFFFFF>30</color></size>天"
                        fontSize: Theme.fontSmall
                        color: "#f3ecff"
                    }
                }
                GlossButton {
                    objectName: "buyBtn"
                    width: 220
                    height: 80
                    text: "￥30"
                }
            }
        }
        KitList {
            listName: "dayPanel"
            anchors.fill: parent
            anchors.topMargin: 270
            columns: 4
            spacing: 10

            Template {
                objectName: "dayItem"

                Card {
                    width: 140
                    height: 170

                    Label {
                        objectName: "title"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 8
                        text: "第1天"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                    }
                    // What the day pays.
                    Label {
                        objectName: "dayReward"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 44
                        text: "<sprite=0>50 <sprite=2>100"
                        fontSize: Theme.fontMin
                        bold: true
                        color: Theme.text
                    }
                    // The day's state shows one of these four, set when the day is drawn.
                    Picture {
                        objectName: "lock"
                        visible: false
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 90
                        width: 60
                        height: 60
                        key: "Icon/lock"
                    }
                    Picture {
                        objectName: "received"
                        visible: false
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 90
                        width: 60
                        height: 60
                        key: "Icon/check"
                    }
                    GlossButton {
                        objectName: "claimBtn"
                        visible: false
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        width: 120
                        height: 70
                        tone: "orange"
                        text: "领取"
                    }
                    GlossButton {
                        objectName: "videoBtn"
                        visible: false
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        width: 120
                        height: 70
                        tone: "blue"
                        text: "<sprite=3>补领"
                    }
                }
            }
        }
    }
}
