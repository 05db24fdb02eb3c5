import QtQuick
import engine
import kit

// A calendar decoration event is announced, or opens: before its start the time until it opens is shown.
MonthEventDialog {
    actionName: "eventNoticeStartBtn"
    contentName: "eventNoticeTxt"
    title: "小镇装扮节"
    content: "全新场景，即将开放！"

    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "完成订单收集贝壳积分，一步步为小镇换上新装饰。"
        fontSize: Theme.fontBody
        color: Theme.textSoft
    }
    Item {
        objectName: "mainDecorFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
        height: Theme.chipHeight

        CountdownChip {
            objectName: "mainDecorCountDown"
            anchors.centerIn: parent
            text: "1日2时"
        }
    }
}
