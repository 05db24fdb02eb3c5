import QtQuick
import engine
import kit

// One cell of the card season: a card on its rarity's frame with its picture, name and stars, a duplicate badge and
// a "new" tag; or a group, with its picture, name, progress and the paid mark. The game shows the parts that the
// cell's kind needs.
Item {
    id: root

    width: 176
    height: 246

    TapArea {
        objectName: "btn_cardFront"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 168
        height: 216

        Picture {
            objectName: "img_cardFront"
            anchors.fill: parent
            // The frames, the motifs and the pictures are the cell's kind's, set as it is filled: none is drawn
            // before.
        }
        // The group's motif, dim, on a card not owned yet.
        Picture {
            objectName: "img_cardTip"
            visible: false
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            width: 110
            height: 110
        }
        Picture {
            objectName: "img_cardIcon"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -14
            width: 120
            height: 120
        }
        Picture {
            objectName: "img_seasonTip"
            visible: false
            anchors.right: parent.right
            y: 6
            width: 48
            height: 48
            key: "CardSeason/season_tip"
        }
        Caption {
            objectName: "tmp_name"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            text: "海鸥"
            fontSize: Theme.fontSmall
        }
        // A card's stars, built when the cell first shows a card: a group shows none.
        Row {
            objectName: "transform_stars"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            spacing: 0
        }
        // Copies beyond the first, built when the cell first shows a card held more than once.
        Item {
            objectName: "countHolder"
            anchors.fill: parent
        }
        Picture {
            objectName: "img_newTip"
            visible: false
            x: -10
            y: -10
            width: 72
            height: 44
            key: "CardSeason/new_tag"
        }
        Picture {
            objectName: "transform_check"
            visible: false
            anchors.right: parent.right
            anchors.rightMargin: -6
            anchors.top: parent.top
            anchors.topMargin: -6
            width: 56
            height: 56
            key: "CardSeason/check"
        }
    }
    Template {
        objectName: "prefab_star"

        Picture {
            width: 28
            height: 28
            key: "CardSeason/star_empty"

            Picture {
                anchors.fill: parent
                key: "CardSeason/star_full"
            }
        }
    }
    Template {
        objectName: "prefab_count"

        Rectangle {
            anchors.right: parent.right
            anchors.rightMargin: -8
            y: 40
            width: 60
            height: 40
            radius: 20
            color: Theme.tones["blue"].face
            border.color: Theme.white
            border.width: 3

            Caption {
                objectName: "tmp_count"
                anchors.centerIn: parent
                text: "+1"
                fontSize: Theme.fontMin
            }
        }
    }
    // A group's bar and count, built when the cell first shows a group.
    Template {
        objectName: "prefab_groupProgress"

        Item {
            anchors.fill: parent

            KitBar {
                objectName: "slider_group"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 160
                height: 30
                tone: "orange"
                value: 0.4
            }
            Caption {
                objectName: "tmp_collect"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: -1
                text: "4/9"
                fontSize: Theme.fontMin
            }
        }
    }
}
