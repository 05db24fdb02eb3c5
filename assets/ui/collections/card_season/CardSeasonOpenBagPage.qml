import QtQuick
import engine
import kit

// A pack being opened: the pack drops in and waits for a tap, tears open, and its cards come out in two rows with a
// tip; a tap anywhere then sends them to the board's card widget.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    Rectangle {
        anchors.fill: parent
        color: "#99201208"
    }
    Picture {
        anchors.centerIn: parent
        width: 700
        height: 700
        key: "CardSeason/burst"
    }
    Skeleton {
        objectName: "CardOpenBagSpine"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: 320
        height: 420
        skeleton: "CardPack"
    }
    Picture {
        objectName: "img_cardBag"
        visible: false
        anchors.centerIn: parent
        width: 200
        height: 260
        key: "CardBag/0"
    }
    TapArea {
        objectName: "img_touch"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: 340
        height: 440
    }
    Caption {
        objectName: "tmp_openTip"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 260
        text: "点击卡包打开"
        fontSize: Theme.fontHeading
    }
    Item {
        objectName: "transform_content"
        anchors.fill: parent
        visible: false

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -360
            text: "获得卡牌"
            fontSize: Theme.fontBig
        }
        // The cards drawn, built a moment after the pack shows: they come out only once it is torn open.
        Grid {
            objectName: "layout_cards"
            anchors.centerIn: parent
            columns: 3
            spacing: 18
        }
        Caption {
            objectName: "tmp_tip"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 330
            text: "点击任意处收下卡牌"
            fontSize: Theme.fontBody
        }
    }
    TapArea {
        objectName: "btn_mask"
        visible: false
        anchors.fill: parent
    }
    Template {
        objectName: "prefab_card"

        CardSeasonItem {
        }
    }
}
