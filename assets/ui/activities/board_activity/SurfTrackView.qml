import QtQuick
import engine
import kit

// One lane of the surfing race: the surfer's name plate, the water with its finish line, the stretch still ahead
// under a darker sheet that draws back as the surfer covers it, the surfer riding the bar's value, and the place
// where a prize chest stands.
Item {
    id: root

    property int lane: 0

    width: 610
    height: 116

    Picture {
        objectName: "img_nameBg"
        x: 0
        y: 8
        width: 150
        height: 100
        key: "Surfing/plate_other"
    }
    Picture {
        objectName: "spr_bgs"
        visible: false
        key: "Surfing/plate_self"
    }
    Picture {
        objectName: "spr_bgs"
        visible: false
        key: "Surfing/plate_other"
    }
    Label {
        objectName: "tmp_name"
        x: 8
        y: 20
        width: 134
        horizontalAlignment: Text.AlignHCenter
        text: "冲浪协会成员"
        fontSize: Theme.fontMin
        bold: true
        color: Theme.white
    }
    Caption {
        objectName: "tmp_num"
        x: 8
        y: 56
        width: 134
        horizontalAlignment: Text.AlignHCenter
        text: "0"
        fontSize: Theme.fontBody
    }
    Rectangle {
        id: water

        x: 158
        y: 10
        width: 446
        height: 96
        radius: 18
        color: root.lane % 2 === 0 ? "#8fdcff" : "#7ccff7"
        border.color: "#3f9fcf"
        border.width: 3

        Picture {
            anchors.fill: parent
            key: "Surfing/waves"
        }
        Picture {
            objectName: "rect_mask"
            anchors.fill: parent
            fillMode: "right"
            key: "Surfing/deep"
        }
        Rectangle {
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 4
            width: 10
            height: parent.height - 8
            color: Theme.white
            border.color: Theme.alert
            border.width: 2
        }
        KitBar {
            id: bar

            objectName: "progress"
            visible: false
            width: parent.width
            height: 10
            value: 0
        }
        Item {
            objectName: "tran_award"
            x: parent.width - 70
            y: 8
            width: 60
            height: 60
        }
        Skeleton {
            objectName: "spine_character"
            x: Math.min(1, Math.max(0, bar.value)) * (parent.width - 110)
            y: 0
            width: 100
            height: 96
            skeleton: "Surfer"
            animation: "idle_luse"
        }
    }
}
