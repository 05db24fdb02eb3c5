import QtQuick

// The level pack, offered when the player reaches certain levels; each purchase raises the next offer.
TierPackPage {
    title: "升级礼包"
    picture: "Offer/level_pack"
    accent: "#b79cff"
    accentDeep: "#6a4ccf"
    tagline: "恭喜升级！限时庆祝礼包"
    slots: 4
    showDiscount: true
    discountName: "tmp_discount"
    discount: "300%"
    buttonName: "benefitLevelBuyBtn"
    price: "￥6"
    countdownName: "tmp_time"
    countdown: "1时59分"
}
