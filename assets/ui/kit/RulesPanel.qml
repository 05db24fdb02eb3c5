import QtQuick

// The page that explains an event or a feature in a few steps, laid over its window: a dimmed backdrop and a frame
// holding RulesSteps that zigzag down the page, with a RulesArrow from each to the next. Steps and arrows sit where
// their `row` puts them, outside any layout group, so that the game can slide and fade them in one after another; the
// close button comes last. Its frame is `panel`; `closeName` names its close button.
Item {
    id: root

    property alias title: frame.title
    property alias closeName: frame.closeName
    // How many rows of steps the page holds; the frame grows to fit them.
    property int rows: 3
    default property alias steps: steps.data

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        id: frame

        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: root.rows * Theme.rulesRow - Theme.rulesGap + Theme.ribbonHeight / 2 + 2 * Theme.padding + 2 * Theme.frameWidth + 8
        title: "活动规则"

        Item {
            id: steps

            objectName: "steps"
            anchors.fill: parent
        }
    }
}
