import QtQuick
import engine
import kit

// The user agreement, in our own plain words.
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
        title: "用户协议"

        KitList {
            listName: "textList"
            anchors.fill: parent

            Label {
                width: 560
                fontSize: Theme.fontSmall
                color: Theme.text
                wrapMode: Text.Wrap
                text: "感谢你选择贝壳湾。开始游戏即表示你同意以下约定。\n\n一、账号：请妥善保管你的账号，不要转让或出借。\n\n二、虚拟物品：金币、钻石和游戏中的物品只能在游戏内使用，不能兑换现金。\n\n三、公平游戏：请不要使用外挂或利用漏洞，否则我们可能限制账号。\n\n四、服务变更：我们会不断更新游戏内容，重要变化会通过公告告诉你。\n\n五、购买：充值前请确认金额，未成年人请在监护人同意后购买。\n\n祝你在贝壳湾玩得开心！"
            }
        }
    }
}
