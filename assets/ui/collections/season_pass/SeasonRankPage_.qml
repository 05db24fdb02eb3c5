import QtQuick
import engine
import kit

// The rankings of a ranking season: today's daily ranking or the season's, yesterday's on request, the player's own
// row at the foot, a spinner while a list is asked for, and the rules of the ranking over it all.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 1360
        title: "赛季排行"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 640
            height: 150
            key: "Season/rank_banner"

            GlossButton {
                objectName: "passportRankRulesBtn"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                height: 72
                tone: "blue"
                text: "规则"
            }
            GlossButton {
                objectName: "yesterdayRankBtn"
                captionName: "yesterdayText"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 170
                height: 72
                tone: "orange"
                fontSize: Theme.fontBody
                text: "昨日排行"
            }
        }
        TabRow {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 164

            TabButton {
                objectName: "seasonRankToggles"
                width: 300
                text: "今日排行"
            }
            TabButton {
                objectName: "seasonRankToggles"
                width: 300
                text: "赛季排行"
            }
        }
        Caption {
            objectName: "seasonYesterday"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            text: "昨日排行榜"
            fontSize: Theme.fontTitle
        }
        Label {
            objectName: "seasonRankTip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 254
            text: "每日排名前5名次日可获得奖励"
            fontSize: Theme.fontSmall
            color: Theme.textSoft
        }
        ScrollList {
            objectName: "seasonRankScroll"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 296
            width: 640
            height: 760
            spacing: 8
        }
        SeasonRankRow {
            objectName: "seasonPlayerRank"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            color: "#d2ebfb"
        }
        Picture {
            objectName: "seasonRankLoading"
            anchors.centerIn: parent
            width: 120
            height: 120
            key: "Hud/loading"

            RotationAnimation on rotation  {
                from: 0
                to: 360
                duration: 1200
                loops: Animation.Infinite
            }
        }
        Rectangle {
            objectName: "passportRankRulesPage"
            anchors.centerIn: parent
            width: 620
            height: 760
            radius: Theme.radiusLarge
            color: Theme.cream
            border.color: Theme.orange.face
            border.width: 6

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                text: "排行规则"
                fontSize: Theme.fontTitle
            }
            Label {
                x: 30
                y: 100
                width: parent.width - 60
                text: "1. 合并带有赛季标记的棋子可获得赛季积分，积分同时计入日榜与赛季总榜。\n2. 每日0点结算日榜，日榜前5名次日登录可领取钻石或体力奖励。\n3. 赛季结束时，总榜前10名可获得赛季专属头像框。"
                fontSize: Theme.fontBody
                color: Theme.text
                wrapMode: Text.Wrap
                lineHeight: 1.3
            }
            GlossButton {
                objectName: "passportRankRulesCloseBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                width: 240
                height: 96
                text: "知道了"
            }
        }
    }
    Template {
        objectName: "seasonRankItem"

        SeasonRankRow {
        }
    }
}
