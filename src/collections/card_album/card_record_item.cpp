/*
 * Turns one gift record from the backend into a filled row. Shows is the gate: it checks that the
 * card id leads to a named card, and Refresh, which doesn't check again, relies on that having
 * been done. Both split the id through PlaceOf.
 */
#include "collections/card_album/card_record_item.h"

#include <fmt/core.h>

#include "collections/card_album/card_album_cards.h"
#include "core/assets/asset_loading.h"
#include "core/config/deployment.h"
#include "core/config/game_config.h"
#include "engine/motion/routine.h"
#include "online/sdk/sdk_controller.h"

namespace CardAlbum {
namespace {

constexpr int kTaken = 1;
constexpr const char* kShareTitle = "你的好友送你一张卡牌，快去领取吧";

struct CardPlace {
  int season;
  int group;
  int index;
};

// The id packs its place in decimal digits: 30412 is season 3, group 4, index 12.
CardPlace PlaceOf(int id) { return {id / 10000, id % 10000 / 100, id % 100}; }

}  // namespace

bool CardRecordItem::Shows(const Json& data) {
  if (!data.IsObject() || !data["cardId"].IsInt()) return false;
  const int id = data["cardId"].Int(-1);
  // A negative id would give negative remainders, which pass the upper bounds below.
  if (id < 0) return false;
  const CardPlace card = PlaceOf(id);
  return card.group < GroupCount(card.season) && card.index < CardsPerGroup() &&
         !CardName(card.season, card.group, card.index).empty();
}

void CardRecordItem::Refresh(const Json& data, bool isGive) {
  Root().MoveToLast();
  const int id = data["cardId"].Int();
  const CardPlace card = PlaceOf(id);
  season.SetText(SeasonTitle(card.season));
  group.SetText(GroupTitle(card.season, card.group));
  cardFront.SetSprite(FrontFrame(card.index));
  engine::Start(this, GameUtil::LoadPicture(icon, CardPicture(id)));
  title.SetText(CardName(card.season, card.group, card.index));
  user.SetText(isGive ? "领取者" : "赠送者");
  // The friends' ids and the times come from outside and are shown as they stand.
  if (isGive) {
    username.SetPlainText(data["receiveChannelUid"].String());
    // Both branches set the same five nodes, so a row reused for the other direction keeps nothing
    // from its last record.
    receive.SetActive(false);
    const bool taken = data["status"].Int() == kTaken;
    check.SetActive(taken);
    presentBtn.SetActive(!taken);
    // The link carries the record's own id, not the card's; the click handler copies the text
    // because it outlives this call.
    const std::string query = fmt::format("&cardid={}", data["id"].Long());
    presentBtn.SetOnClick([query] { SDKController::Share(kShareTitle, GameConfig::Deploy().sharePictureUrl, query); });
    createTime.SetActive(true);
    createTime.SetPlainText(data["createTime"].String());
    receiveTime.SetActive(false);
  } else {
    createTime.SetActive(false);
    presentBtn.SetActive(false);
    username.SetPlainText(data["giveChannelUid"].String());
    check.SetActive(false);
    receive.SetActive(true);
    const std::string when = data["receiveTime"].String();
    receiveTime.SetActive(true);
    // Keeps what precedes the first space; without a space, find gives npos and the whole text
    // stays.
    receiveTime.SetPlainText(when.substr(0, when.find(' ')));
  }
}

}  // namespace CardAlbum
