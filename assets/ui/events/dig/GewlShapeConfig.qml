import QtQuick
import engine

// The crown bar's layouts of a level's treats, laid out by hand for the shape exporter (tools/gewl_shapes): one row
// for each layout, named after its count of treats and a "_", holding an outline for every treat, named after the
// treat's kind, coloured in one of the bar's four colours, placed, turned and scaled as the bar shows it. Rows that
// are hidden are left out of the export.
Item {
    width: 750
    height: 140 * 15

    Column {
        objectName: "shapes"

        Item {
            objectName: "2_0"
            width: 600
            height: 140

            Item {
                objectName: "Biscuits"
                x: 206
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 302
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
        }
        Item {
            objectName: "2_1"
            width: 600
            height: 140

            Item {
                objectName: "loveCookies"
                x: 206
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_love_cookies"
                }
            }
            Item {
                objectName: "Biscuits"
                x: 302
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
        }
        Item {
            objectName: "2_2"
            width: 600
            height: 140

            Item {
                objectName: "bone"
                x: 206
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
            Item {
                objectName: "bone"
                x: 302
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_small_bone"
                }
            }
        }
        Item {
            objectName: "3_3"
            width: 600
            height: 140

            Item {
                objectName: "Biscuits"
                x: 158
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 254
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
            Item {
                objectName: "loveCookies"
                x: 350
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_love_cookies"
                }
            }
        }
        Item {
            objectName: "3_4"
            width: 600
            height: 140

            Item {
                objectName: "sausage"
                x: 158
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_sausage"
                }
            }
            Item {
                objectName: "Biscuits"
                x: 254
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 350
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_small_bone"
                }
            }
        }
        Item {
            objectName: "3_5"
            width: 600
            height: 140

            Item {
                objectName: "drumstick"
                x: 158
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_drumstick"
                }
            }
            Item {
                objectName: "bone"
                x: 254
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
            Item {
                objectName: "Biscuits"
                x: 350
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
        }
        Item {
            objectName: "4_6"
            width: 600
            height: 140

            Item {
                objectName: "Biscuits"
                x: 110
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 206
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
            Item {
                objectName: "sausage"
                x: 302
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_sausage"
                }
            }
            Item {
                objectName: "loveCookies"
                x: 398
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#fee855"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_love_cookies"
                }
            }
        }
        Item {
            objectName: "4_7"
            width: 600
            height: 140

            Item {
                objectName: "drumstick"
                x: 110
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_drumstick"
                }
            }
            Item {
                objectName: "chickenWings"
                x: 206
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_chicken_wings"
                }
            }
            Item {
                objectName: "Biscuits"
                x: 302
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 398
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#fee855"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_small_bone"
                }
            }
        }
        Item {
            objectName: "4_8"
            width: 600
            height: 140

            Item {
                objectName: "patty"
                x: 110
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 0.8

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_patty"
                }
            }
            Item {
                objectName: "Biscuits"
                x: 206
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 302
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
            Item {
                objectName: "bone"
                x: 398
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#fee855"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_small_bone"
                }
            }
        }
        Item {
            objectName: "5_9"
            width: 600
            height: 140

            Item {
                objectName: "Biscuits"
                x: 62
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 158
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
            Item {
                objectName: "drumstick"
                x: 254
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_drumstick"
                }
            }
            Item {
                objectName: "chickenWings"
                x: 350
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#fee855"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_chicken_wings"
                }
            }
            Item {
                objectName: "loveCookies"
                x: 446
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_love_cookies"
                }
            }
        }
        Item {
            objectName: "5_10"
            width: 600
            height: 140

            Item {
                objectName: "sausage"
                x: 62
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_sausage"
                }
            }
            Item {
                objectName: "patty"
                x: 158
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 0.8

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_patty"
                }
            }
            Item {
                objectName: "Biscuits"
                x: 254
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 350
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#fee855"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
            Item {
                objectName: "bone"
                x: 446
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_small_bone"
                }
            }
        }
        Item {
            objectName: "5_11"
            width: 600
            height: 140

            Item {
                objectName: "chops"
                x: 62
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 0.8

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_chops"
                }
            }
            Item {
                objectName: "Biscuits"
                x: 158
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 254
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
            Item {
                objectName: "loveCookies"
                x: 350
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#fee855"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_love_cookies"
                }
            }
            Item {
                objectName: "bone"
                x: 446
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_small_bone"
                }
            }
        }
        Item {
            objectName: "6_12"
            width: 600
            height: 140

            Item {
                objectName: "Biscuits"
                x: 14
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 110
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
            Item {
                objectName: "sausage"
                x: 206
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_sausage"
                }
            }
            Item {
                objectName: "drumstick"
                x: 302
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#fee855"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_drumstick"
                }
            }
            Item {
                objectName: "chickenWings"
                x: 398
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_chicken_wings"
                }
            }
            Item {
                objectName: "loveCookies"
                x: 494
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_love_cookies"
                }
            }
        }
        Item {
            objectName: "6_13"
            width: 600
            height: 140

            Item {
                objectName: "patty"
                x: 14
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 0.8

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_patty"
                }
            }
            Item {
                objectName: "chops"
                x: 110
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 0.8

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_chops"
                }
            }
            Item {
                objectName: "Biscuits"
                x: 206
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 302
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#fee855"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
            Item {
                objectName: "bone"
                x: 398
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_small_bone"
                }
            }
            Item {
                objectName: "loveCookies"
                x: 494
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_love_cookies"
                }
            }
        }
        Item {
            objectName: "6_14"
            width: 600
            height: 140

            Item {
                objectName: "sausage"
                x: 14
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_sausage"
                }
            }
            Item {
                objectName: "sausage"
                x: 110
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_sausage"
                }
            }
            Item {
                objectName: "Biscuits"
                x: 206
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#8606ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_biscuits"
                }
            }
            Item {
                objectName: "bone"
                x: 302
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#fee855"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_bone"
                }
            }
            Item {
                objectName: "drumstick"
                x: 398
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#1b30ff"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_drumstick"
                }
            }
            Item {
                objectName: "chickenWings"
                x: 494
                y: 24
                width: 92
                height: 92
                rotation: 0
                scale: 1

                Picture {
                    objectName: "border"
                    anchors.fill: parent
                    key: "Dig/outline"
                    tint: "#5aae2e"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                    anchors.margins: 14
                    opacity: 0.5
                    key: "Dig/crown_chicken_wings"
                }
            }
        }
    }
}
