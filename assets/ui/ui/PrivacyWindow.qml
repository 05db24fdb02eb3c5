import QtQuick
import engine
import kit

// The privacy policy, in our own plain words.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        // The settings' own size: opened over them, it covers their ribbon and their close button.
        width: 680
        height: 1180
        title: "隐私政策"

        KitList {
            listName: "textList"
            anchors.fill: parent

            Label {
                width: 560
                fontSize: Theme.fontSmall
                color: Theme.text
                wrapMode: Text.Wrap
                text: "欢迎来到贝壳湾。我们只收集让游戏正常运行所需的信息。\n\n一、我们收集的信息：账号编号、游戏进度和购买记录，用于保存你的小镇、恢复进度和发放购买的物品。\n\n二、我们如何使用：仅用于提供游戏服务、修复问题和改进玩法，不会出售你的个人信息。\n\n三、信息的保存：游戏进度保存在你的设备上，并在服务器上保留一份副本，方便换机后继续游戏。\n\n四、你的权利：你可以在设置中注销账号，设备上的游戏记录会被删除。\n\n五、未成年人：未满十八岁的玩家请在监护人陪同下阅读本政策并合理安排游戏时间。\n\n本政策如有变动，我们会通过游戏内的公告告诉你。"
            }
        }
    }
}
