import QtQuick
import engine
import kit

// The card season's last days, with the time left, or its end: packs and stars are taken back when it closes.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 860
        title: "集卡赛季"

        Caption {
            objectName: "tmp_title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            text: "贝壳湾的四季"
            fontSize: Theme.fontHeading
        }
        Picture {
            objectName: "img_tipWarn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            width: 420
            height: 280
            key: "CardSeason/end_warn"
        }
        Picture {
            objectName: "img_tipEnd"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            width: 420
            height: 280
            key: "CardSeason/end_over"
        }
        Row {
            objectName: "transfrom_time"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 356
            spacing: 8

            Repeater {
                model: ["tmp_hour", "tmp_min", "tmp_sec"]

                Row {
                    id: unit

                    required property string modelData
                    required property int index

                    spacing: 8

                    Rectangle {
                        width: 96
                        height: 80
                        radius: Theme.radiusSmall
                        color: Theme.text

                        Caption {
                            objectName: unit.modelData
                            anchors.centerIn: parent
                            text: "71"
                            fontSize: Theme.fontTitle
                        }
                    }
                    Caption {
                        visible: unit.index < 2
                        anchors.verticalCenter: parent.verticalCenter
                        text: ":"
                        fontSize: Theme.fontTitle
                        color: Theme.text
                        outline: "transparent"
                    }
                }
            }
        }
        Label {
            objectName: "tmp_content"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 460
            width: parent.width - 40
            text: "本期卡牌即将结束，您所有拥有的卡包和星星将在活动结束的时候回收"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        GlossButton {
            objectName: "btn_go"
            captionName: "tmp_btn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "前往"
        }
    }
}
