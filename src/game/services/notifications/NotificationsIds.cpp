/*
 * Gives notification ids and icons their member names as text. The notification service receives
 * these strings as channel and icon names, so changing one changes what it is asked for.
 */
#include "game/services/notifications/NotificationsIds.h"

const char* Name(NotificationsIds id) {
    switch (id) {
        case NotificationsIds::Energy: return "Energy";
        case NotificationsIds::Time1: return "Time1";
        case NotificationsIds::Time2: return "Time2";
        case NotificationsIds::Time3: return "Time3";
        case NotificationsIds::Time4: return "Time4";
        case NotificationsIds::GoldChest: return "GoldChest";
        case NotificationsIds::DiamondChest: return "DiamondChest";
    }
    // Reached only by a value outside the enumeration; with no default case, compilers can warn
    // about a new member that has no name here.
    return "?";
}

const char* Name(NotificationICons icon) {
    switch (icon) {
        case NotificationICons::small_icon: return "small_icon";
        case NotificationICons::big_icon_default: return "big_icon_default";
        case NotificationICons::big_icon_energy: return "big_icon_energy";
        case NotificationICons::big_icon_gol_chest: return "big_icon_gol_chest";
        case NotificationICons::big_icon_diamond_chest: return "big_icon_diamond_chest";
    }
    return "?";
}
