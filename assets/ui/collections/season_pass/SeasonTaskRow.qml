import QtQuick
import engine
import kit

// One task of a task season: its picture (a currency, a customer's head or the merge sign), what it asks, the bar and
// the count, the day's time left and the points that it pays.
Item {
    width: 630
    height: 120

    Picture {
        objectName: "bg"
        anchors.fill: parent
        key: "Season/task_bg"
    }
    Rectangle {
        objectName: "topFrame"
        x: 6
        y: 6
        width: 100
        height: 100
        radius: Theme.radiusSmall
        color: Theme.disc
    }
    Picture {
        objectName: "icon"
        x: 16
        y: 16
        width: 80
        height: 80
        key: "Piece/3600"
    }
    Picture {
        objectName: "head"
        visible: false
        x: 16
        y: 16
        width: 80
        height: 80
        key: "Season/task_customer"
    }
    Label {
        objectName: "describe"
        x: 118
        y: 8
        width: 320
        text: "赚取200金币"
        fontSize: Theme.fontBody
        bold: true
        color: Theme.text
        elide: Text.ElideRight
    }
    KitBar {
        objectName: "slider"
        x: 118
        y: 52
        width: 300
        tone: "green"
    }
    Caption {
        objectName: "progress"
        x: 118
        y: 56
        width: 300
        horizontalAlignment: Text.AlignHCenter
        text: "0/200"
        fontSize: Theme.fontMin
    }
    Label {
        objectName: "countDown"
        x: 440
        y: 10
        width: 180
        horizontalAlignment: Text.AlignRight
        text: "10时5分"
        fontSize: Theme.fontMin
        color: Theme.textSoft
    }
    Row {
        x: 452
        y: 54
        spacing: 4

        Picture {
            width: 48
            height: 48
            key: "Season/point_2"
        }
        Caption {
            objectName: "point"
            anchors.verticalCenter: parent.verticalCenter
            text: "10"
            fontSize: Theme.fontHeading
        }
    }
}
