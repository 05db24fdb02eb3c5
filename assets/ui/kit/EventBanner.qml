import QtQuick
import engine

// An event page's banner across the top of its frame: the event's picture, the countdown (`tmp_time`) at its top
// right and the rules button (`btn_rule`, unless `ruleName` says otherwise) below it. Whatever else the banner shows
// goes inside, beneath the two.
Picture {
    id: root

    property int ruleY: 84
    property alias ruleName: rules.objectName
    property int countdownY: 14
    property int countdownMargin: 14
    default property alias contents: scene.data

    anchors.horizontalCenter: parent.horizontalCenter
    y: 4
    width: 640
    height: 230

    Item {
        id: scene

        anchors.fill: parent
    }
    CountdownChip {
        objectName: "tmp_time"
        anchors.right: parent.right
        anchors.rightMargin: root.countdownMargin
        y: root.countdownY
        text: "2日5时"
    }
    GlossButton {
        id: rules

        objectName: "btn_rule"
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: root.ruleY
        width: 120
        height: 72
        tone: "blue"
        text: "规则"
    }
}
