import QtQuick
import kit

// The one-time starter pack, open for a day: gems, energy, ten ad cards and a day of VIP.
PackPage {
    title: "新手礼包"
    picture: "Offer/starter"
    accent: "#b8f0c8"
    lines: "仅此一次，超值开局"
    buttonName: "starterRewardStartBtn"
    price: "￥12"
    countdownName: "starterRewardCountDown"
    countdown: "23时59分"

    Row {
        spacing: Theme.spacing

        RewardSlot {
            picture: "Icon/gem"
            amount: "x100"
        }
        RewardSlot {
            picture: "Icon/energy"
            amount: "x200"
        }
        RewardSlot {
            picture: "Icon/ad_card"
            amount: "x10"
        }
        RewardSlot {
            picture: "Icon/vip"
            amount: "1天"
        }
    }
}
