import QtQuick
import engine
import kit

// The energy boost: what the current setting costs and gives, and the button that moves it to the next setting.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 760
        title: "体力助力"

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: Theme.padding
            spacing: Theme.padding

            Picture {
                objectName: "costMultipleRefresh"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                height: 160
                key: "Board/boost_show0"

                Skeleton {
                    objectName: "spine"
                    anchors.centerIn: parent
                    width: 200
                    height: 200
                    visible: false
                    skeleton: "CostMultipleSpine"
                }
            }
            Label {
                objectName: "costMultipleTip"
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                fontSize: Theme.fontBody
                color: Theme.text
                text: "点击开启助力"
            }
            TapArea {
                objectName: "costMultipleChangeBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200

                Picture {
                    objectName: "costMultipleChangeIcon"
                    anchors.centerIn: parent
                    width: 170
                    height: 170
                    key: "Board/boost0"
                }
            }
            Label {
                objectName: "costMultipleBtnTxt"
                anchors.horizontalCenter: parent.horizontalCenter
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
                text: "<sprite=2>x1"
            }
        }
    }
}
