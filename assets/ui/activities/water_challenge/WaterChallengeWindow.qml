import QtQuick
import engine
import kit

// The water challenge: a sea course of six stages, one flag beside each, the diver at the start, how many are still
// in the race and how long the day lasts. Over it, the match panel that fills with fifty swimmers and the rules.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 1260
        title: "水上挑战"

        Picture {
            id: sea

            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 620
            height: 860
            key: "WaterChallenge/sea"
        }
        Rectangle {
            x: 20
            y: 14
            width: 220
            height: 56
            radius: 28
            color: Theme.chipFace
            border.color: Theme.chipEdge
            border.width: 3

            Row {
                anchors.centerIn: parent
                spacing: 8

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    key: "Icon/clock"
                }
                Label {
                    objectName: "waterCountDown"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "14时0分"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.text
                }
            }
        }
        Rectangle {
            anchors.right: sea.right
            anchors.rightMargin: 14
            y: 14
            width: 170
            height: 56
            radius: 28
            color: "#2f8fb8"
            border.color: "#ffffff"
            border.width: 3

            Row {
                anchors.centerIn: parent
                spacing: 6

                Picture {
                    width: 40
                    height: 40
                    key: "WaterChallenge/swimmer"
                }
                Caption {
                    objectName: "text_num"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "50/50"
                    fontSize: Theme.fontSmall
                }
            }
        }
        Repeater {
            model: 6

            Item {
                id: stage

                required property int index

                x: 40 + (stage.index % 2 === 0 ? 0 : 300)
                y: 640 - stage.index * 108
                width: 240
                height: 120

                Skeleton {
                    objectName: "landscape" + stage.index
                    x: 0
                    y: 0
                    width: 150
                    height: 110
                    skeleton: "WaterStage"
                }
                Item {
                    objectName: "levelFlag" + stage.index
                    x: 150
                    y: 10
                    width: 80
                    height: 96

                    Picture {
                        objectName: "flagNow"
                        visible: false
                        anchors.fill: parent
                        key: "WaterChallenge/flag_now"
                    }
                    Picture {
                        objectName: "flagBase"
                        anchors.fill: parent
                        key: "WaterChallenge/flag"
                        opacity: 0.85
                    }
                    Picture {
                        objectName: "flagDone"
                        visible: false
                        anchors.fill: parent
                        key: "WaterChallenge/flag_done"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        text: (stage.index + 1).toString()
                        fontSize: Theme.fontMin
                    }
                }
            }
        }
        Skeleton {
            objectName: "spine"
            anchors.horizontalCenter: sea.horizontalCenter
            y: 720
            width: 150
            height: 150
            skeleton: "WaterDiver"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 872
            spacing: 24

            GlossButton {
                objectName: "waterRulesBtn"
                width: 200
                height: 88
                tone: "blue"
                text: "规则"
            }
            TapArea {
                objectName: "waterDetailBtn"
                width: 120
                height: 100

                Picture {
                    anchors.fill: parent
                    key: "WaterChallenge/prize"
                }
                Caption {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    text: "x2"
                    fontSize: Theme.fontSmall
                }
            }
        }
        GlossButton {
            objectName: "startBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 300
            height: 100
            text: "继续"
        }

        // The match: fifty swimmers join before the race starts.
        Item {
            objectName: "waterMatchWindow"
            visible: false
            anchors.fill: parent

            TouchBlocker {
                anchors.fill: parent
                color: "#88104a66"
            }
            Card {
                anchors.centerIn: parent
                width: 560
                height: 560

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 24
                    width: 300
                    height: 200
                    key: "WaterChallenge/match"
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 236
                    text: "正在寻找对手……"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                Caption {
                    objectName: "participants"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 288
                    text: "0/50"
                    fontSize: Theme.fontTitle
                }
                Label {
                    objectName: "confirmTip"
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 360
                    text: "匹配成功！"
                    fontSize: Theme.fontBody
                    bold: true
                    color: "#2a8ccb"
                }
                GlossButton {
                    objectName: "waterMatchCloseBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    width: 260
                    height: 96
                    text: "出发"
                }
            }
        }
        // The rules: three steps of the race.
        Item {
            objectName: "waterRulesWindow"
            visible: false
            anchors.fill: parent

            TouchBlocker {
                anchors.fill: parent
                color: "#88104a66"
            }
            Card {
                anchors.centerIn: parent
                width: 600
                height: 760

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 30
                    spacing: 18

                    Repeater {
                        model: ["与49名选手同场竞技，在规定时间内完成6个订单。", "每完成一个订单，就有6名选手被淘汰。", "完成全部6个订单，与剩下的胜者瓜分大奖！超时则挑战失败，可以重新开始。"]

                        Row {
                            id: rule

                            required property int index
                            required property string modelData

                            spacing: 14

                            Picture {
                                width: 110
                                height: 110
                                key: "WaterChallenge/rule" + rule.index
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 420
                                text: rule.modelData
                                fontSize: Theme.fontSmall
                                bold: true
                                color: Theme.text
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
                GlossButton {
                    objectName: "waterRulesCloseBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    width: 260
                    height: 96
                    tone: "blue"
                    text: "知道了"
                }
            }
        }
    }
}
