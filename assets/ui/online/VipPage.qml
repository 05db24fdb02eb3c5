import QtQuick

// The VIP membership: thirty days of paid ad cards, a higher energy limit and the extra storage row.
PackPage {
    title: "VIP特权"
    picture: "Offer/vip"
    accent: "#ffe08a"
    lines: "每天6张广告卡\n体力上限提升到120\n开启VIP仓库格"
    buttonName: "benefitVipPayBtn"
    price: "￥18"
    countdownName: "benefitVipCountDown"
    countdown: "购买得到30天权益"
}
