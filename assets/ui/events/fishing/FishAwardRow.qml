import QtQuick
import engine
import kit

// One kind of fish on the fishing page: three slots that fill with its catches, the first reward of its collection
// (a tap shows its detail) and the count tip of collections waiting to be paid.
Card {
    id: root

    property string fish: "Fish/kind_0"
    property string reward: "Piece/3601"

    objectName: "fishAward"
    width: 640
    height: 138

    Item {
        objectName: "anim_gain"
        anchors.fill: parent

        Row {
            objectName: "tran_items"
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14

            Repeater {
                model: [root.fish, root.fish, root.fish]

                Item {
                    required property string modelData

                    width: 112
                    height: 112

                    Picture {
                        objectName: "icon1"
                        anchors.fill: parent
                        key: "Fish/slot_empty"
                    }
                    Picture {
                        objectName: "icon2"
                        visible: false
                        anchors.fill: parent
                        key: parent.modelData
                    }
                    Picture {
                        objectName: "gou"
                        visible: false
                        x: 72
                        y: 72
                        width: 40
                        height: 40
                        key: "Fish/check"
                    }
                }
            }
        }
        Picture {
            x: 398
            anchors.verticalCenter: parent.verticalCenter
            width: 54
            height: 54
            key: "Icon/arrow_right"
        }
        TapArea {
            objectName: "btn_detail"
            x: 470
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 120

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.disc
                border.color: Theme.cardLip
                border.width: 3
            }
            Picture {
                objectName: "img_award"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                width: 76
                height: 76
                key: root.reward
            }
            Caption {
                objectName: "tmp_achieveNum"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                text: "60"
                fontSize: Theme.fontSmall
            }
            Item {
                objectName: "tran_reward"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -10
                width: 1
                height: 1
            }
        }
        Picture {
            objectName: "imgTip"
            visible: false
            x: 590
            y: -14
            width: 64
            height: 64
            key: "Fish/tip_1"
        }
    }
}
