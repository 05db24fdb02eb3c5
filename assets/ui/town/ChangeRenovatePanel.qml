import QtQuick
import engine
import kit

// The change of built looks: the button that opens it, and while it is open the buttons that finish or abandon it. The
// tips over the spots stand in the town itself.
Item {
    anchors.fill: parent

    GlossButton {
        objectName: "changeRenovateBtn"
        // Between the side bars, above the bottom bar.
        x: 280
        y: 1190
        width: 190
        tone: "blue"
        text: "换装修"
        visible: false
    }
    Item {
        objectName: "changeRenovatePanel"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 600
            height: 80
            radius: 40
            color: "#cc6b4223"

            Label {
                anchors.centerIn: parent
                color: "white"
                text: "点击小镇里的画笔，换一种样子"
            }
        }
    }
    GlossButton {
        objectName: "returnRenovateBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1300
        tone: "orange"
        text: "完成"
        visible: false
    }
    GlossButton {
        objectName: "exitRenovateBtn"
        x: 540
        y: 60
        width: 180
        tone: "red"
        text: "取消"
        visible: false
    }
}
