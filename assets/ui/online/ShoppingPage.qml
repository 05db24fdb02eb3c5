import QtQuick

// The shopping pack: a few offers a day, and each one bought today makes the next one of the day richer.
TierPackPage {
    title: "购物礼包"
    picture: "Offer/shopping"
    accent: "#ff9f7a"
    accentDeep: "#c8512b"
    tagline: "限时特惠，今天每多买一份，下一份更丰厚"
    slots: 4
    buttonName: "shoppingPayBtn"
    price: "￥6"
    countdownName: "shoppingCountDown"
    countdown: "59分59秒"
}
