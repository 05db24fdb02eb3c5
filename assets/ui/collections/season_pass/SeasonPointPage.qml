import QtQuick
import engine
import kit

// The season points just won, over a turning light; its close lets the ladder climb.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 600
        height: 620
        title: "获得赛季积分"

        Picture {
            objectName: "seasonPointLight"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 360
            height: 360
            key: "Season/light"
        }
        Picture {
            objectName: "seasonPointIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: 200
            height: 200
            key: "Season/point_2"
        }
        Caption {
            objectName: "seasonPointNum"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 350
            text: "x40"
            fontSize: Theme.fontBig
        }
    }
}
