import QtQuick

// The sweet pack: energy and gems for a player who has just run out of energy.
TierPackPage {
    // The page's own gem picture, drawn in place of the catalogue's.
    property string spr_gem: "Offer/sweet_gems"

    title: "甜蜜补给"
    picture: "Offer/sweet"
    accent: "#ff8fc8"
    accentDeep: "#c2408a"
    tagline: "体力用完了？甜蜜补给马上到"
    slots: 3
    buttonName: "sweetPayBtn"
    price: "￥6"
    countdownName: "tmp_time"
    countdown: "29分59秒"
}
