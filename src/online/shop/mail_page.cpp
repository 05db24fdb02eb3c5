/*
 * Lists the backend's mail and collects its rewards. CheckRedPoint loads the list, rebuilds the
 * rows and sets the mail dot; a row's button opens the detail page. Opening a plain mail marks it
 * read at once, while a mail with rewards waits for the receive button. Both ways end in Read,
 * which loads the list again. Replies can arrive after the window has gone, so the callbacks hold
 * a copy of the root node and test it before they touch the page.
 */
#include "online/shop/mail_page.h"

#include <fmt/format.h>

#include <string>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/rewards/add_reward.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "online/backend/qv_interface.h"
#include "online/shop/pack_offer.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/red_dots.h"
#include "ui/window_registry.h"

namespace {

constexpr int kMailPageShown = 107;
constexpr size_t kTitleLetters = 8;
constexpr engine::Color kReadColour = engine::Color::Hex(0xc69380);
constexpr engine::Color kUnreadColour = engine::Color::Hex(0xffffff);

/// The first letters of a title, counted as characters, not bytes.
std::string ShortTitle(const std::string& title) {
  const std::string valid = engine::ToValidUtf8(title);
  size_t letters = 0;
  for (size_t i = 0; i < valid.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character, so only lead bytes are counted. The cut
    // falls on the lead byte of the ninth character: nine characters of three bytes each are cut
    // at byte 24, while eight are returned whole.
    if ((static_cast<unsigned char>(valid[i]) & 0xc0) == 0x80) continue;
    if (letters == kTitleLetters) return valid.substr(0, i) + "...";
    ++letters;
  }
  return valid;
}

void ShowMailDot(bool shown) {
  // The mail button belongs to the main scene, so there is no dot to switch until that is built.
  if (ui::SceneBuilt()) ui::Scene().mailBtn.Find("redPoint").SetActive(shown);
}

// Runs on the timer manager's scope, not the page's, so a request outlives the window that made
// it. Collect depends on this to grant rewards after the page is unloaded.
void Engage(engine::Routine routine) { engine::Start(TimerManager::Scope(), std::move(routine)); }

}  // namespace

namespace MailRewards {

bool HasRewards(const Json& mail) {
  const Json info = mail["rewardInfo"];
  // Text counts as soon as it is not empty, without being parsed, so the text "[]" counts as
  // rewards while an empty array does not.
  return info.IsString() ? !info.String().empty() : info.IsArray() && !info.Empty();
}

std::optional<Json> Parse(const Json& rewardInfo) {
  Json list = Json::Array();
  if (!rewardInfo.Exists() || rewardInfo.IsNull()) return list;
  if (rewardInfo.IsString() && rewardInfo.String().empty()) return list;
  const Json parsed = rewardInfo.IsString() ? Json::TryParse(rewardInfo.String()) : rewardInfo;
  // No value tells the caller that the rewards cannot be read, which an empty list would hide.
  if (!parsed.IsArray()) return std::nullopt;
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  for (const Json& reward : parsed.Items()) {
    // Kept entries are rebuilt with id and count alone, so no other field of the mail reaches the
    // grant.
    if (catalogue.Has(reward["id"].Int()) && reward["count"].Int() > 0) {
      list.Push(Json::Object({{"id", reward["id"].Int()}, {"count", reward["count"].Int()}}));
    }
  }
  return list;
}

}  // namespace MailRewards

MailPage::MailPage(engine::Node root) : BaseWindow(std::move(root)) {
  mailDetailPage.SetActive(false);
  mailDetailCloseBtn.OnClick([this] { UIManager::ChangePage(mailDetailPage, false); });
}

void MailPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kMailPageShown, -1);
  CheckRedPoint();
}

void MailPage::CheckRedPoint() {
  LoadingPage::ShowLoading(true);
  const engine::Node root = Root();
  Engage(QVInterface::GetMailList([this, root](const Json& reply) {
    // The loading screen goes before the root is tested; otherwise a window closed in the meantime
    // would leave it up.
    LoadingPage::ShowLoading(false);
    if (!root) return;
    // Starts from no dot and an empty mailbox, and the loop corrects both: one mail hides the
    // empty note, one unread mail lights the dot. The old rows stay in place until the reply is
    // here.
    ShowMailDot(false);
    mailEmpty.SetActive(true);
    for (const engine::Node& row : rows) row.Destroy();
    rows.clear();
    for (const Json& mail : reply["data"].Items()) {
      mailEmpty.SetActive(false);
      if (!mail["isRead"].Bool()) ShowMailDot(true);
      const engine::Node row = mailItem.Spawn(mailItemPanel);
      rows.push_back(row);
      FillRow(row, mail);
    }
    UIManager::CheckRedPoint();
  }));
}

void MailPage::FillRow(const engine::Node& row, const Json& mail) {
  const bool read = mail["isRead"].Bool();
  engine::Label(row.Find("title"))
      .SetPlainText(
          fmt::format("{}\n(离过期还有{}日)", ShortTitle(mail["title"].String()), mail["remainingDays"].Int()));
  const engine::Button detailBtn = row.Find("detailBtn");
  detailBtn.SetString("tone", read ? "read" : "new");
  const engine::Label state = row.Find("state");
  // Opening a mail with rewards does not mark it, only Collect does, so a read one has been
  // collected.
  state.SetText(read ? (MailRewards::HasRewards(mail) ? "已领取" : "已阅读") : "查看");
  state.SetColor(read ? kReadColour : kUnreadColour);
  // The click handler needs the mail after this reply is done with, and Read later sets isRead in
  // this copy.
  const Json kept = mail.Clone();
  detailBtn.SetOnClick([this, kept] { ShowDetailPage(kept); });
}

void MailPage::ShowDetailPage(const Json& mail) {
  UIManager::ChangePage(mailDetailPage, true);
  mailDetailTitle.SetPlainText(mail["title"].String());
  mailDetailContent.SetPlainText(mail["content"].String());
  mailDetailDate.SetPlainText("Varnholt运营组\n" + mail["createTime"].String());
  const std::optional<Json> rewards = MailRewards::Parse(mail["rewardInfo"]);
  if (!MailRewards::HasRewards(mail)) {
    mailDetailRewardPanel.SetActive(false);
    mailDetailReceiveBtn.SetActive(false);
    mailDetailDisableBtn.SetActive(false);
    const engine::Node root = Root();
    // A plain mail has nothing to collect, so showing it is enough to mark it.
    Engage(QVInterface::SetMailState(mail["id"].Long(), [this, root, mail](const Json&) {
      if (root) Read(mail);
    }));
    return;
  }
  mailDetailRewardPanel.SetActive(true);
  const bool read = mail["isRead"].Bool();
  // Rewards that cannot be read are neither granted nor marked collected: the mail waits for a game that reads them.
  mailDetailReceiveBtn.SetActive(!read && rewards);
  mailDetailDisableBtn.SetActive(read);
  PackOffer::ShowRewards(mailDetailRewardPanel, rewards.value_or(Json::Array()));
  if (!rewards) {
    engine::LogWarning("mail {} has rewards that cannot be read", mail["id"].Long());
    return;
  }
  const Json list = *rewards;
  // The one detail page serves all mails, so its button is bound anew to the mail now shown and
  // its parsed list.
  mailDetailReceiveBtn.SetOnClick([this, mail, list] { Collect(mail, list); });
}

void MailPage::Collect(const Json& mail, const Json& rewards) {
  // The mail's rewards are the player's once the backend marks it collected, also when the page has been unloaded
  // meanwhile.
  const engine::Node root = Root();
  Engage(QVInterface::SetMailState(mail["id"].Long(), [this, root, mail, rewards](const Json&) {
    // Parse may have dropped every entry; the mail is then marked collected without a grant.
    if (!rewards.Empty()) GameData::AddReward(rewards, GameData::kClaimedBanner, GameData::kGrantSource);
    if (!root) return;
    mailDetailReceiveBtn.SetActive(false);
    mailDetailDisableBtn.SetActive(true);
    Read(mail);
  }));
}

void MailPage::Read(const Json& mail) {
  // Set here at once because the detail page may still hold this mail; the rows and the dot follow
  // from the reloaded list.
  mail.Set("isRead", true);
  CheckRedPoint();
}

SHELLBAY_WINDOW(MailPage);
