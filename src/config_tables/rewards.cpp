/*
 * Turns a card rarity into text; a number outside the enumeration matches no case and is printed
 * itself, 7 as "7".
 */
#include "config_tables/rewards.h"

namespace cfg {

std::string CardRareName(CardRare rare) {
  switch (rare) {
    case CardRare::Green:
      return "Green";
    case CardRare::Blue:
      return "Blue";
    case CardRare::Purple:
      return "Purple";
    case CardRare::Orange:
      return "Orange";
    case CardRare::Color:
      return "Color";
  }
  return std::to_string(static_cast<int32_t>(rare));
}

}  // namespace cfg
